#pragma once
// Evaluates every enabled animator of a world once per frame, after Update and before
// LateUpdate, so scripts can still adjust bones (a spine tilted with the camera) afterwards.
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;

class AnimationModule final : public EngineModule {
 public:
  // The world's module, added to it on first use.
  static AnimationModule& Of(World& world);

  void Register(Animator* animator);
  void Unregister(Animator* animator);
  size_t AnimatorCount() const;

  void AfterUpdate() override;

 private:
  std::vector<Animator*> animators_;
  bool iterating_ = false;
  bool holes_ = false;
};

}  // namespace engine
