#pragma once
// The intent of one frame for one character, written by its controller (player input, enemy or
// boss AI) and read by the character.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "game/data/HitData.h"

namespace gorsan {

class CharacterInputController : public engine::Behaviour {
  GORSAN_CLONEABLE(CharacterInputController)
 public:
  CharacterInputController() = default;

  float verAxis = 0.0f;  // -1..1 forward/backward
  float horAxis = 0.0f;  // -1..1 sideways
  bool primaryFire = false;
  bool secondaryFire = false;
  bool powerOn = false;
  bool use = false;
  bool jump = false;
  bool dive = false;  // the animator flag "Fire3"
  bool bulletTime = false;
  bool nextPrimary = false;
  bool previousPrimary = false;
  HitData hitData;              // AI aim result
  bool targetInSight = true;    // no controller clears it
  bool verticallyInRange = false;
  int selectedVehicle = 0;
  bool buildVehicle = false;

  // Only calls InitializeSpecific.
  void Initialize() { InitializeSpecific(); }
  virtual void InitializeSpecific() {}
  virtual engine::Vector3 GetBulletDirection(engine::Vector3 aPosition);
  virtual void Reset() {}
  // A controller that reads devices reads them here, once a frame, when its character first
  // needs them (a fixed step or his Update), so he acts on the input of the frame he is in.
  virtual void ReadControls() {}
};

}  // namespace gorsan
