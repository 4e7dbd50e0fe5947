#pragma once
// The player's controller of the hero: keyboard and mouse, gamepad, and on phones the on-screen
// sticks and buttons through the virtual input layer (Input reads both).
#include "game/characters/CharacterInputController.h"

namespace gorsan {

class CharacterUserInput : public CharacterInputController {
  GORSAN_CLONEABLE(CharacterUserInput)
 public:
  CharacterUserInput() = default;

  bool dpadLeft = false;   // edge memory of the d-pad
  bool dpadRight = false;
  bool continuesX = true;  // desktop: the mouse turns the hero continuously
  float storedY = 0.0f;    // heading at rest, phones
  float maxAngle = 50.0f;
  float lerpFactor = 0.7f;
  // Our own controls for what the player could not reach: hold F for the power, G picks the
  // next power.
  bool nextPower = false;

  void InitializeSpecific() override;
  void Reset() override;
  void Update() override;
  // The axes and buttons, once a frame, while enabled; the hero asks before he moves and acts
  // (his own fixed step and Update come before this component's). The mouse turn is applied in
  // Update.
  void ReadControls() override;

 private:
  int readFrame_ = -1;
  void ReadTurn();
  void ReadWeaponSwitch();
  void ReadVehicleBuild();
  void ReadEquipmentKeys();
};

}  // namespace gorsan
