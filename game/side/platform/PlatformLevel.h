#pragma once
// A platform level's director: it names the piece the player stands on when that changes, puts
// a fallen player back at the start and marks the goal.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace gorsan {

class PlatformPlayerMachine;

class PlatformLevel final : public engine::Behaviour {
  GORSAN_CLONEABLE(PlatformLevel)
 public:
  PlatformPlayerMachine* player = nullptr;
  engine::Transform* spawn = nullptr;
  float killHeight = -12.0f;
  std::string goalName = "Goal";
  engine::Text* message = nullptr;
  engine::GameObject* goalEffect = nullptr;  // switched on at the goal (confetti and a fanfare)
  bool goalReached = false;
  int falls = 0;
  bool announceGround = true;  // log the piece the player steps onto

  void Update() override;

 private:
  const engine::GameObject* lastGround_ = nullptr;
};

}  // namespace gorsan
