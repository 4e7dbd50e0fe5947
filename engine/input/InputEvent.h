#pragma once
// One input event as the game sees it, whatever made it: a device (through SDL), an input script
// or a recording being replayed. Recordings and scripts store these one per line.
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace engine {

enum class GamepadAxis : int {
  LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, DPadX, DPadY, Count
};
std::string_view GamepadAxisName(GamepadAxis a);   // "LeftX", "RightTrigger", ...
bool GamepadAxisFromName(std::string_view name, GamepadAxis& out);

struct InputEvent {
  enum class Type {
    KeyDown,        // key (also mouse and gamepad buttons as their key codes)
    KeyUp,
    MouseMove,      // position: pointer position in screen pixels, origin bottom-left, y up
    MouseDelta,     // delta: relative motion in pixels (x right, y up) when the pointer is locked
    MouseWheel,     // value: wheel steps, positive away from the player
    PadButtonDown,  // pad, button (the JoystickButton number)
    PadButtonUp,
    PadAxis,        // pad, axis, value in -1..1 (y axes positive up, triggers 0..1)
    PadAdded,       // pad, text: the controller's name
    PadRemoved,     // pad
    TouchDown,      // finger, position
    TouchMove,
    TouchUp,
    Text,           // text: typed characters (UTF-8)
    AxisSet,        // name, value: holds a named axis at value (scripts)
    AxisClear,      // name: lets the named axis follow its bindings again
    Click,          // name: a click on the UI object of that name (scripts)
    ButtonDown,     // name: presses the named virtual button (scripts)
    ButtonUp,       // name: releases it
    Focus,          // value: 1 the window gained the keyboard focus, 0 it lost it (or was minimised)
  };
  Type type = Type::KeyDown;
  KeyCode key = KeyCode::None;
  int pad = 0;
  int button = 0;
  GamepadAxis axis = GamepadAxis::LeftX;
  int finger = 0;
  Vector2 position{0};
  Vector2 delta{0};
  float value = 0.0f;
  std::string name;
  std::string text;
};

// The script line of an event ("key down Space", "mouse move 120 40", "click PlayButton").
std::string FormatInputEvent(const InputEvent& e);
// Parses one event line; false with a message (no file or line, the caller adds them).
bool ParseInputEvent(std::string_view line, InputEvent& out, std::string& error);

}  // namespace engine
