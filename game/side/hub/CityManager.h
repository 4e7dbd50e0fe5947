#pragma once
// The city hub's state: which car or boat the player drives, whether he is in the arcade or
// racing, day or night, and the scene an arcade cabinet loads.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace gorsan {

class PlayerUiActivator;

class CityManager final : public engine::Behaviour {
  GORSAN_CLONEABLE(CityManager)
 public:
  static constexpr int kCars = 18;
  static constexpr int kBoats = 2;

  bool insideCar = false;
  bool insideBoat = false;
  // inCar01 .. inCar18 and inBoat01, inBoat02: which vehicle the player drives.
  std::array<bool, kCars> inCar{};
  std::array<bool, kBoats> inBoat{};
  bool inArcadeShop = false;
  engine::GameObject* playerCam = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* arcadeCam = nullptr;
  bool inArcadeGame = false;
  bool aiFalse = false;
  PlayerUiActivator* activator = nullptr;
  engine::GameObject* carUiText = nullptr;
  engine::GameObject* boatUiText = nullptr;
  bool lights_Switcher = false;
  engine::GameObject* sun = nullptr;
  std::string levelForLoad;
  bool managerActive = true;
  bool inRace = false;
  engine::GameObject* raceObjects = nullptr;
  // Day and night ambient strength.
  float dayAmbient = 1.4f;
  float nightAmbient = 0.5f;
  // The sky and fog by day and by night.
  engine::Color daySkyTop{0.3f, 0.5f, 0.85f, 1}, daySkyHorizon{0.8f, 0.86f, 0.92f, 1};
  engine::Color nightSkyTop{0.02f, 0.03f, 0.09f, 1}, nightSkyHorizon{0.1f, 0.12f, 0.22f, 1};

  void Update() override;
  static CityManager* Find();
  bool onFoot() const { return !insideCar && !insideBoat && !inRace; }

 private:
  bool wasRacing_ = false;
  int wasNight_ = -1;
};

}  // namespace gorsan
