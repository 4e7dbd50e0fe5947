/*
 * Turns keyboard, mouse, gamepad and touch input into the intent fields the hero reads.
 * ReadControls may be called by the hero before this component's Update; whichever call comes
 * first in a frame does the reading, and the frame number stored in readFrame_ makes later ones
 * return at once. Update then applies the turn. During a pause nothing is read, so the fields keep
 * their last values.
 */
#include "game/characters/CharacterUserInput.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"

namespace gorsan {

using namespace engine;

void CharacterUserInput::InitializeSpecific() { continuesX = !GameData::mobile; }

// The d-pad memory is left alone, so a direction still held during the reset does not count as a
// new push.
void CharacterUserInput::Reset() {
  verAxis = horAxis = 0.0f;
  primaryFire = secondaryFire = powerOn = use = jump = dive = bulletTime = false;
  nextPrimary = previousPrimary = false;
  verticallyInRange = false;
  hitData = HitData();
  nextPower = false;
}

void CharacterUserInput::Update() {
  if (Data::pause) return;
  ReadControls();
  // The turn comes last in the frame, so the camera follows it in this frame's LateUpdate.
  ReadTurn();
}

void CharacterUserInput::ReadControls() {
  // A second read in the same frame would lose input: the d-pad latch is already set by then, so
  // the weapon switch found by the first read would be overwritten with false.
  if (Data::pause || readFrame_ == Time::frameCount || !isActiveAndEnabled()) return;
  readFrame_ = Time::frameCount;
  horAxis = Input::GetAxis("Horizontal");
  verAxis = Input::GetAxis("Vertical");
  primaryFire = Input::GetButton("Fire1") || Input::GetAxis("Fire1 Joystick Trigger") > 0.0f;
  secondaryFire = Input::GetButton("Fire2") || Input::GetAxis("Fire2 Joystick Trigger") > 0.0f;
  ReadWeaponSwitch();
  ReadVehicleBuild();
  use = Input::GetButtonDown("Use");
  jump = Input::GetButtonDown("Jump");
  bulletTime = Input::GetButton("GorsanTime") || Input::GetButton("LeftAnalogButton");
  ReadEquipmentKeys();
}

void CharacterUserInput::ReadTurn() {
  const float x = Input::GetAxis("Mouse X");
  Transform* t = transform();
  if (!GameData::mobile) {
    // The mouse axis is already movement per frame, so it is not scaled by frame time: 0.2 at a
    // sensitivity of 1.5 turns 3 degrees.
    t->Rotate(Vector3(0.0f, x * (GameData::mouseSensitivity * 10.0f), 0.0f), Transform::Space::World);
    return;
  }
  const float heading = t->eulerAngles().y;
  if (x != 0.0f) {
    // The stick sets an angle relative to the heading at rest, not a turning speed. From 90
    // degrees, x = 0.5 aims at 90 + 25 = 115, and the heading goes to 107.5, then 112.75.
    const float y = Mathf::LerpAngle(heading, storedY + x * maxAngle, lerpFactor);
    t->set_rotation(Quat::Euler(Vector3(0.0f, y, 0.0f)));
  } else {
    // Follows the heading only while the stick is at rest, which fixes the base angle for the next
    // push.
    storedY = heading;
  }
}

void CharacterUserInput::ReadWeaponSwitch() {
  // The d-pad counts once per push: it re-arms only when the axis is back at rest.
  const float pad = Input::GetAxis("D-Pad Horizontal");
  bool padLeft = false, padRight = false;
  // Each direction has its own latch, so swinging from right straight to left counts as a push
  // even without a rest between.
  if (pad > 0.0f && !dpadRight) padRight = dpadRight = true;
  if (pad < 0.0f && !dpadLeft) padLeft = dpadLeft = true;
  if (pad == 0.0f) dpadLeft = dpadRight = false;
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  // Left on the d-pad and wheel down pick the next weapon, right and wheel up the previous one.
  nextPrimary = wheel < 0.0f || padLeft || Input::GetButtonDown("NextPrimaryWeapon");
  previousPrimary = wheel > 0.0f || padRight || Input::GetButtonDown("PreviousPrimaryWeapon");
}

void CharacterUserInput::ReadVehicleBuild() {
  // Without the item both vehicle fields keep the values they had.
  if (!WeaponManager::IsBought("ShopItem5")) return;
  buildVehicle = false;
  // -1 means no digit key was released this frame, since 0 is a valid choice.
  selectedVehicle = -1;
  static constexpr std::array<KeyCode, 10> keys{KeyCode::Alpha0, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                                KeyCode::Alpha4, KeyCode::Alpha5, KeyCode::Alpha6, KeyCode::Alpha7,
                                                KeyCode::Alpha8, KeyCode::Alpha9};
  // There is no early exit, so when several keys are released in one frame the highest digit wins.
  for (int n = 0; n < int(keys.size()); ++n) {
    if (!Input::GetKeyUp(keys[size_t(n)])) continue;
    selectedVehicle = n;
    buildVehicle = true;
  }
  if (buildVehicle)
    if (AudioManager* audio = Scripts::audioManager.get()) audio->PlaySFX("Interface/Equip");
}

void CharacterUserInput::ReadEquipmentKeys() {
  // The power lasts as long as the key is held, while the choice of the next one reacts only to
  // the frame of the press.
  powerOn = Input::GetKey(KeyCode::F);
  nextPower = Input::GetKeyDown(KeyCode::G);
}

}  // namespace gorsan
