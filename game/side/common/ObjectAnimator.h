#pragma once
// A flip-book of child objects: frames 1, 2, 3, 1, ... each shown for animTime. The fourth frame
// is switched on and off again in the same step, so it is never seen.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace gorsan {

class ObjectAnimator final : public engine::Behaviour {
  GORSAN_CLONEABLE(ObjectAnimator)
 public:
  engine::GameObject* frame01 = nullptr;
  engine::GameObject* frame02 = nullptr;
  engine::GameObject* frame03 = nullptr;
  engine::GameObject* frame04 = nullptr;
  float animTime = 0.1f;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence Animate();
};

}  // namespace gorsan
