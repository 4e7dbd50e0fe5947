/*
 * Maps SDL's key, button and axis numbers to the engine's own, as plain lookups with no state.
 * InputModule's Translate calls these for each device event and drops the event when the answer is
 * KeyCode::None, -1 or false.
 */
#include "engine/input/SdlTranslate.h"

namespace engine {

// Runs of keys that are consecutive in both enums are mapped by offset, the rest one by one.
// Reordering the letters, digits, keypad digits or F keys in KeyCode would break the offsets.
KeyCode KeyCodeFromScancode(SDL_Scancode sc) {
  using K = KeyCode;
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return K(int(K::A) + (sc - SDL_SCANCODE_A));
  // SDL puts 0 after 9 while KeyCode puts it before 1, so the run starts at 1 and 0 is left to the
  // switch. SDL_SCANCODE_3 is two past SDL_SCANCODE_1 and gives Alpha3. The keypad works the same
  // way.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return K(int(K::Alpha1) + (sc - SDL_SCANCODE_1));
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return K(int(K::F1) + (sc - SDL_SCANCODE_F1));
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
    return K(int(K::Keypad1) + (sc - SDL_SCANCODE_KP_1));
  switch (sc) {
    case SDL_SCANCODE_0: return K::Alpha0;
    case SDL_SCANCODE_KP_0: return K::Keypad0;
    case SDL_SCANCODE_BACKSPACE: return K::Backspace;
    case SDL_SCANCODE_TAB: return K::Tab;
    case SDL_SCANCODE_RETURN: return K::Return;
    case SDL_SCANCODE_ESCAPE: return K::Escape;
    case SDL_SCANCODE_SPACE: return K::Space;
    case SDL_SCANCODE_DELETE: return K::Delete;
    case SDL_SCANCODE_INSERT: return K::Insert;
    case SDL_SCANCODE_HOME: return K::Home;
    case SDL_SCANCODE_END: return K::End;
    case SDL_SCANCODE_PAGEUP: return K::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return K::PageDown;
    case SDL_SCANCODE_UP: return K::UpArrow;
    case SDL_SCANCODE_DOWN: return K::DownArrow;
    case SDL_SCANCODE_RIGHT: return K::RightArrow;
    case SDL_SCANCODE_LEFT: return K::LeftArrow;
    case SDL_SCANCODE_KP_PERIOD: return K::KeypadPeriod;
    case SDL_SCANCODE_KP_DIVIDE: return K::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY: return K::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS: return K::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS: return K::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER: return K::KeypadEnter;
    case SDL_SCANCODE_LSHIFT: return K::LeftShift;
    case SDL_SCANCODE_RSHIFT: return K::RightShift;
    case SDL_SCANCODE_LCTRL: return K::LeftControl;
    case SDL_SCANCODE_RCTRL: return K::RightControl;
    case SDL_SCANCODE_LALT: return K::LeftAlt;
    case SDL_SCANCODE_RALT: return K::RightAlt;
    case SDL_SCANCODE_MINUS: return K::Minus;
    case SDL_SCANCODE_EQUALS: return K::Equals;
    case SDL_SCANCODE_LEFTBRACKET: return K::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return K::RightBracket;
    case SDL_SCANCODE_BACKSLASH: return K::Backslash;
    case SDL_SCANCODE_SEMICOLON: return K::Semicolon;
    case SDL_SCANCODE_APOSTROPHE: return K::Quote;
    case SDL_SCANCODE_COMMA: return K::Comma;
    case SDL_SCANCODE_PERIOD: return K::Period;
    case SDL_SCANCODE_SLASH: return K::Slash;
    case SDL_SCANCODE_GRAVE: return K::BackQuote;
    case SDL_SCANCODE_CAPSLOCK: return K::CapsLock;
    case SDL_SCANCODE_PAUSE: return K::Pause;
    // Keys without a KeyCode, such as F13, end up here.
    default: return K::None;
  }
}

// The results are the JoystickButton numbers, which differ from SDL's: Start is 6 in SDL and 7
// here. Translate tests for 11 to 14 to drive the d-pad axes, so those four must keep their values
// and order.
int PadButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_B: return 1;
    case SDL_CONTROLLER_BUTTON_X: return 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_BACK: return 6;
    case SDL_CONTROLLER_BUTTON_START: return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 9;
    case SDL_CONTROLLER_BUTTON_GUIDE: return 10;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 11;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 12;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 13;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 14;
    default: return -1;
  }
}

// On false, out is left unwritten, so the caller must check the result before reading it.
bool PadAxisFromSdl(Uint8 axis, GamepadAxis& out) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = GamepadAxis::LeftX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: out = GamepadAxis::LeftY; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: out = GamepadAxis::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = GamepadAxis::RightY; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = GamepadAxis::LeftTrigger; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = GamepadAxis::RightTrigger; return true;
    default: return false;
  }
}

// SDL counts left 1, middle 2, right 3, while ours has right as 1 and middle as 2, so a plain
// subtraction would swap those two.
int MouseButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    // The remaining buttons follow SDL's count less one: 6 gives 5, 7 gives 6, and 8 or more gives
    // -1. Button 0 also comes out as -1.
    default: return button <= 7 ? int(button) - 1 : -1;
  }
}

}  // namespace engine
