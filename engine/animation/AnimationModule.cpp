/*
 * Keeps a world's list of enabled animators and advances them by the frame's scaled time step.
 * Animators add and remove themselves, even from events sent during the loop; one added then goes
 * to the end and is still advanced in that frame.
 */
#include "engine/animation/AnimationModule.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace engine {

AnimationModule& AnimationModule::Of(World& world) {
  if (auto* a = world.FindModule<AnimationModule>()) return *a;
  // Owned by the world, so it goes with it, after the last animator.
  return *static_cast<AnimationModule*>(world.AddOwnedModule(std::make_unique<AnimationModule>()));
}

void AnimationModule::Register(Animator* animator) {
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
    animators_.push_back(animator);
}

void AnimationModule::Unregister(Animator* animator) {
  auto it = std::find(animators_.begin(), animators_.end(), animator);
  if (it == animators_.end()) return;
  // Moving the last entry into this slot during the loop could put it behind the index and skip it
  // for the frame, so a null is left and erased afterwards.
  if (iterating_) {
    *it = nullptr;
    holes_ = true;
  } else {
    *it = animators_.back();
    animators_.pop_back();
  }
}

size_t AnimationModule::AnimatorCount() const {
  return size_t(std::count_if(animators_.begin(), animators_.end(),
                              [](const Animator* a) { return a != nullptr; }));
}

void AnimationModule::AfterUpdate() {
  iterating_ = true;
  float dt = Time::deltaTime;
  // By index: event receivers may enable or disable animators while we go.
  for (size_t i = 0; i < animators_.size(); ++i)
    if (Animator* a = animators_[i]) a->Advance(dt);
  iterating_ = false;
  if (holes_) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    holes_ = false;
  }
}

}  // namespace engine
