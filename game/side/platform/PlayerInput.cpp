/*
 * Fills Current from keyboard, mouse and gamepad, with JumpThisFrame supplying each subclass's own
 * jump rule. The turn value is built in layers: the mouse first, then the turn keys added to it,
 * then the right stick, which replaces the sum while it is off centre.
 */
#include "game/side/platform/PlayerInput.h"

#include "engine/input/Input.h"
#include "engine/input/InputMap.h"

namespace gorsan {

using namespace engine;

namespace {
constexpr float kKeyTurnDegrees = 2.5f;  // Z and C turn too, for players without a mouse
}

void PlayerInputSource::Update() {
  Current.MoveInput = {Input::GetAxisRaw("Horizontal"), 0.0f, Input::GetAxisRaw("Vertical")};
  Current.MouseInput = {Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")};
  if (Input::GetKey(KeyCode::C)) Current.MouseInput.x += kKeyTurnDegrees;
  if (Input::GetKey(KeyCode::Z)) Current.MouseInput.x -= kKeyTurnDegrees;
  const float rh = Input::GetAxisRaw("RightH");
  const float rv = Input::GetAxisRaw("RightV");
  // With the default multiplier a stick at 0.5 turns 1.5 degrees this frame, whatever the mouse
  // did.
  if (rh != 0.0f) Current.MouseInput.x = rh * RightStickMultiplier.x;
  if (rv != 0.0f) Current.MouseInput.y = rv * RightStickMultiplier.y;
  Current.JumpInput = JumpThisFrame();
}

bool NimboPlayerInputController::JumpThisFrame() const { return Input::GetButtonDown("Jump"); }
bool SuperPlayerInput::JumpThisFrame() const { return Input::GetButtonUp("Jump"); }

void EnsurePlatformAxes() {
  const struct {
    const char* name;
    GamepadAxis axis;
  } axes[] = {{"RightH", GamepadAxis::RightX}, {"RightV", GamepadAxis::RightY}};
  for (const auto& a : axes) {
    // Each machine's Awake calls this, so names already in the map are skipped.
    if (InputMap::HasName(a.name)) continue;
    InputBinding b;
    b.name = a.name;
    b.kind = InputBinding::Kind::GamepadAxis;
    b.padAxis = a.axis;
    b.dead = 0.19f;
    b.sensitivity = 1.0f;
    InputMap::Add(b);
  }
}

}  // namespace gorsan
