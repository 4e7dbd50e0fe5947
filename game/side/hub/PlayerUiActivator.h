#pragma once
// On the hub's player: what he is near (doors, cars, arcade cabinets, boats, the garage), the
// hints for them, and whether he stands in the arcade.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

namespace gorsan {

class CityManager;

// An arcade cabinet: the scene it starts and the name on its marquee.
class ArcadeCabinet final : public engine::Behaviour {
  GORSAN_CLONEABLE(ArcadeCabinet)
 public:
  std::string scene;
  std::string title;
};

class PlayerUiActivator final : public engine::Behaviour {
  GORSAN_CLONEABLE(PlayerUiActivator)
 public:
  float doorRange = 2.5f;
  int doorLayer = 0;
  float carRange = 3.0f;
  int carLayer = 0;
  float arcadeCabRange = 1.8f;
  int arcadeCabLayer = 0;
  float boatRange = 4.0f;
  int boatLayer = 0;
  float carDoorRange = 4.0f;
  int carDoorLayer = 0;
  bool inDoorRange = false, inCarRange = false, inArcadeCabRange = false, inBoatRange = false,
       inCarDoorRange = false;
  engine::GameObject* doorUiText = nullptr;
  engine::GameObject* arcadeUiText = nullptr;
  engine::GameObject* carDoorUiText = nullptr;
  engine::Text* arcadeTitle = nullptr;  // the hint names the cabinet's game
  CityManager* manager = nullptr;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  bool InRange(float range, int mask);
  std::vector<engine::Collider*> found_;
  const ArcadeCabinet* cabinet_ = nullptr;
};

}  // namespace gorsan
