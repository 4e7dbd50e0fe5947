#pragma once
// The animator controller every fighting character uses. Parameters are the ones the character
// and weapon code sets:
//   floats  "Horizontal", "Vertical"           (movement axes, -1..1) -> locomotion blend
//   bools   "Jump"                             (not grounded) -> jump, fall, land
//           "Fire1"                            (firing) -> upper-body fire pose, recoil per shot
//           "Fire3"                            (dive)
//           "DesertEagle", "Magnum", "Remington", "AK47", "Rpg"  (weapon in hand)
//           "Hit1".."Hit4", "Death1".."Death4" (hit reactions and deaths)
//           "Jetpack", "Drive"                 (jetpack flight, sitting in a vehicle)
//   trigger "Throw"                            (throwing an explosive)
// Layer 0 "Base" holds "Locomotion", "Jump", "Fall", "Land", "Dive", "JetpackFlight", "Drive",
// "Hit1".."Hit4" and the death states; layer 1 "UpperBody" (arms, spine, head) holds "Empty",
// "PistolHold", "PistolFire", "RifleHold", "RifleFire", "RpgHold", "RpgFire" and "Throw".
// Clip events call "PlaySFX" (footsteps) and "ResetAnimation" (a hit flag, once the reaction
// played) on the character's object.
#include <string>

#include "engine/animation/AnimatorController.h"

namespace content {

struct HumanoidControllerOptions {
  // Names of the four death states: "Death" + n for enemies, "GorsanDeath" + n for the hero.
  std::string deathStatePrefix = "Death";
};

// One shared controller per distinct options; every character of a kind shares it.
engine::ControllerPtr BuildHumanoidController(const HumanoidControllerOptions& options = {});

inline constexpr int kUpperBodyLayer = 1;

}  // namespace content
