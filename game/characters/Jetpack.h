#pragma once
// The jetpack on the hero's back: holding Jump thrusts him up, with a flame and its sound.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace gorsan {

class Gorsan;

class Jetpack : public engine::Behaviour {
  GORSAN_CLONEABLE(Jetpack)
 public:
  Jetpack() = default;

  static constexpr float ThrustPerStep = 3.0f;  // upward speed added every physics step
  static constexpr float MaxUpwardSpeed = 15.0f;

  engine::Ref<Gorsan> gorsan;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> jetpack;  // the model on the spine
  bool jetpackOn = false;     // thrust wanted this frame
  bool jetpackState = false;  // thrust state of the previous physics step

  void Initialize();
  // Puts the model on the hero's spine unless it is there already, so the shop's set-up and
  // Initialize, in either order, leave one model.
  void AttachModel();
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void SetEmission(bool on);
};

}  // namespace gorsan
