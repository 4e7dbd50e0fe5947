#pragma once
// Procedural clips of the humanoid figures: sin-based curves on the skeleton's bones, exaggerated
// a little so that a walk, a run, a jump, a hit and a death read at a glance from the game camera.
#include <array>

#include "engine/animation/AnimationClip.h"

namespace content {

struct HumanoidClips {
  engine::ClipPtr idle, walk, run, strafeLeft, strafeRight, backwards;
  engine::ClipPtr jump, fall, land, dive, jetpack, drive;
  // Upper body: holding and firing poses per weapon family, throwing.
  engine::ClipPtr pistolHold, pistolFire, rifleHold, rifleFire, rpgHold, rpgFire, throwExplosive;
  std::array<engine::ClipPtr, 4> hit;    // head, chest, left and right side
  std::array<engine::ClipPtr, 4> death;  // backwards, forwards, twisting left, to the knees
};

// Built once; the clips are immutable and shared by every figure.
const HumanoidClips& StandardHumanoidClips();

// Footstep event: the receiver plays a numbered variant of this name.
inline constexpr const char* kFootstepSound = "GorsanFootstep_4";

}  // namespace content
