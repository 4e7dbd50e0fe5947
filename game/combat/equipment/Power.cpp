/*
 * Turns a held button into a gradual change, of the global time scale or of the hero's jump
 * height, by multiplying the value once per frame and clamping it.
 */
#include "game/combat/equipment/Power.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterMotor.h"
#include "game/characters/Gorsan.h"

namespace gorsan {

using namespace engine;

void Power::Initialize(GameObject* aParent) {
  type = ClassName();
  InitializeSpecific(aParent);
}

bool PowerFastMo::Update(bool aPowerOn) {
  // From 1.0 the scale goes 1.1, 1.21 and so on, reaching the cap of 3.0 on the twelfth held
  // frame.
  Time::timeScale = Mathf::Clamp(Time::timeScale * (aPowerOn ? 1.1f : 0.9f), 1.0f, 3.0f);
  return aPowerOn;
}

bool PowerSlowMo::Update(bool aPowerOn) {
  Time::timeScale = Mathf::Clamp(Time::timeScale * (aPowerOn ? 0.9f : 1.1f), 0.3f, 1.0f);
  return aPowerOn;
}

void PowerSuperJump::InitializeSpecific(GameObject* aParent) {
  parentScript = aParent ? aParent->GetComponent<Gorsan>() : nullptr;
}

bool PowerSuperJump::Update(bool aPowerOn) {
  // The added 0.001 lets the charge grow from zero, which multiplying alone could not.
  jumpboost = aPowerOn ? jumpboost * 1.15f + 0.001f : jumpboost * 0.9f;
  jumpboost = Mathf::Clamp(jumpboost, 0.001f, 100.0f);
  Gorsan* hero = parentScript.get();
  CharacterMotor* motor = hero ? hero->characterMotor.get() : nullptr;
  // previousOn limits the jump to the frame of release. The boost has decayed once by then: a
  // charge of 10 jumps with 9.
  if (!aPowerOn && previousOn && motor) motor->inputJump = true;
  previousOn = aPowerOn;
  if (motor && hero->characterData) motor->jumping.baseHeight = hero->characterData->jumpHeight + jumpboost;
  return aPowerOn;
}

}  // namespace gorsan
