/*
 * Builds the table that ties input names to keys, mouse movement and gamepad axes. Four small
 * helpers each fill one InputBinding for one kind of source, and DefaultBindings lists their
 * results in order. A name may appear in several rows, one for each source that can drive it, so
 * rows must not be treated as unique by name.
 */
#include "game/data/GameBindings.h"

#include <string>

namespace gorsan {
namespace {

using engine::GamepadAxis;
using engine::InputBinding;
using engine::KeyCode;

// Keys left at None are unused slots. A button passes only the positive pair; the negative pair is
// there for two-way axes, which come through Axis.
InputBinding Keys(std::string name, KeyCode pos, KeyCode altPos = KeyCode::None,
                  KeyCode neg = KeyCode::None, KeyCode altNeg = KeyCode::None) {
  InputBinding b;
  b.name = std::move(name);
  b.kind = InputBinding::Kind::Keys;
  b.positive = pos;
  b.altPositive = altPos;
  b.negative = neg;
  b.altNegative = altNeg;
  // Buttons answer at once; only the movement axes ease in and out.
  b.gravity = 1000.0f;
  b.sensitivity = 1000.0f;
  return b;
}

// Takes the negative key first, unlike Keys, so the arguments are reordered in the call: for
// "Horizontal", LeftArrow lands in negative and RightArrow in positive. The three fields set
// afterwards replace the immediate response that Keys gives.
InputBinding Axis(std::string name, KeyCode neg, KeyCode pos, KeyCode altNeg, KeyCode altPos) {
  InputBinding b = Keys(std::move(name), pos, altPos, neg, altNeg);
  b.gravity = 3.0f;
  b.sensitivity = 3.0f;
  b.snap = true;
  return b;
}

// The dead zone is zero, so even the smallest movement is kept.
InputBinding Mouse(std::string name, int axis, float sensitivity) {
  InputBinding b;
  b.name = std::move(name);
  b.kind = InputBinding::Kind::MouseMovement;
  b.mouseAxis = axis;
  b.sensitivity = sensitivity;
  b.gravity = 0.0f;
  b.dead = 0.0f;
  return b;
}

// The default dead zone suits sticks; the D-pad and trigger rows pass their own.
InputBinding Pad(std::string name, GamepadAxis axis, float dead = 0.19f, float sensitivity = 1.0f) {
  InputBinding b;
  b.name = std::move(name);
  b.kind = InputBinding::Kind::GamepadAxis;
  b.padAxis = axis;
  b.dead = dead;
  b.sensitivity = sensitivity;
  b.gravity = 0.0f;
  return b;
}

}  // namespace

std::vector<InputBinding> DefaultBindings() {
  using K = KeyCode;
  using G = GamepadAxis;
  std::vector<InputBinding> d;
  d.push_back(Axis("Horizontal", K::LeftArrow, K::RightArrow, K::A, K::D));
  d.push_back(Pad("Horizontal", G::LeftX));
  d.push_back(Axis("Vertical", K::DownArrow, K::UpArrow, K::S, K::W));
  d.push_back(Pad("Vertical", G::LeftY));
  d.push_back(Mouse("Mouse X", 0, 0.1f));
  d.push_back(Pad("Mouse X", G::RightX, 0.19f, 1.0f));
  d.push_back(Mouse("Mouse Y", 1, 0.1f));
  d.push_back(Pad("Mouse Y", G::RightY, 0.19f, 1.0f));
  d.push_back(Mouse("Mouse ScrollWheel", 2, 0.1f));
  d.push_back(Keys("Fire1", K::LeftControl, K::Mouse0));
  d.push_back(Keys("Fire2", K::LeftAlt, K::Mouse1));
  d.push_back(Keys("Fire3", K::LeftShift, K::Mouse2));
  // One binding holds just two positive keys, so a third key for the same name needs a second row.
  // "Submit" below does the same with four keys.
  d.push_back(Keys("Fire3", K::JoystickButton2));
  d.push_back(Keys("Jump", K::Space, K::JoystickButton0));
  d.push_back(Keys("Crouch", K::C, K::JoystickButton1));
  d.push_back(Keys("Use", K::E, K::JoystickButton3));
  d.push_back(Keys("GorsanTime", K::Q, K::JoystickButton5));
  d.push_back(Keys("LeftAnalogButton", K::JoystickButton8));
  d.push_back(Keys("NextPrimaryWeapon", K::RightBracket, K::PageDown));
  d.push_back(Keys("PreviousPrimaryWeapon", K::LeftBracket, K::PageUp));
  d.push_back(Keys("Submit", K::Return, K::KeypadEnter));
  // Space and JoystickButton0 also belong to "Jump", and JoystickButton1 serves both "Crouch" and
  // "Cancel". One press therefore answers to both names, and the reading code must decide which
  // applies.
  d.push_back(Keys("Submit", K::Space, K::JoystickButton0));
  d.push_back(Keys("Cancel", K::Escape, K::JoystickButton1));
  d.push_back(Keys("Joystick Pause", K::JoystickButton7));
  d.push_back(Pad("D-Pad Horizontal", G::DPadX, 0.5f));
  d.push_back(Pad("D-Pad Vertical", G::DPadY, 0.5f));
  d.push_back(Pad("Fire1 Joystick Trigger", G::RightTrigger, 0.1f));
  d.push_back(Pad("Fire2 Joystick Trigger", G::LeftTrigger, 0.1f));
  return d;
}

}  // namespace gorsan
