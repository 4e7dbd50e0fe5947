#pragma once
// Getting into the hub's cars and boats: G next to one drives it, G again gets out at its exit
// point. One class serves all eighteen cars (and one both boats); each knows its own flag and
// camera.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace gorsan {

class CityManager;

class VehicleActivator final : public engine::Behaviour {
  GORSAN_CLONEABLE(VehicleActivator)
 public:
  int carIndex = 0;  // 0 .. 17: inCar01 .. inCar18
  engine::GameObject* player = nullptr;
  engine::Transform* exitPoint = nullptr;
  CityManager* manager = nullptr;
  int playerLayer = 0;
  float playerRange = 3.0f;
  bool inPlayerRange = false;
  engine::GameObject* carCam = nullptr;
  engine::GameObject* policeLights = nullptr;  // the police car's

  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class Boat;

class BoatActivator final : public engine::Behaviour {
  GORSAN_CLONEABLE(BoatActivator)
 public:
  int boatIndex = 0;  // 0, 1: inBoat01, inBoat02
  engine::GameObject* player = nullptr;
  engine::Transform* exitPoint = nullptr;
  CityManager* manager = nullptr;
  int playerLayer = 0;
  float playerRange = 4.0f;
  bool inPlayerRange = false;
  engine::GameObject* boatCam = nullptr;

  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace gorsan
