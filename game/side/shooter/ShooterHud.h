#pragma once
// Score, lives and the wave on screen; texts change only when their numbers do.
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace gorsan {

class ShooterHud final : public engine::Behaviour {
  GORSAN_CLONEABLE(ShooterHud)
 public:
  engine::Text* scoreText = nullptr;
  engine::Text* livesText = nullptr;
  engine::Text* waveText = nullptr;
  engine::Text* messageText = nullptr;
  void Update() override;

 private:
  int score_ = -1, lives_ = -1, waves_ = -1;
};

}  // namespace gorsan
