#pragma once
// Every key, mouse button and gamepad button the game can read, with their names in input
// scripts and saved bindings ("A", "Space", "LeftShift", "Mouse0", "JoystickButton0", ...).
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode : int {
  None = 0,
  Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, RightArrow, LeftArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash,
  BackQuote, CapsLock, Pause,
  // Mouse buttons: 0 left, 1 right, 2 middle, then the side buttons.
  Mouse0, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
  // Gamepad buttons of any pad, in the usual layout: 0 A (south), 1 B (east), 2 X (west),
  // 3 Y (north), 4 left shoulder, 5 right shoulder, 6 back, 7 start, 8 left stick, 9 right stick,
  // 10 guide, 11 d-pad up, 12 d-pad down, 13 d-pad left, 14 d-pad right.
  JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
  JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
  JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
  JoystickButton15, JoystickButton16, JoystickButton17, JoystickButton18, JoystickButton19,
  Count
};

inline constexpr int kKeyCodeCount = int(KeyCode::Count);

// "Space", "A", "Alpha1", "Mouse0", "JoystickButton3"; "None" for None.
std::string_view KeyCodeName(KeyCode key);
// Exact names as above; also accepts lower case ("space", "a"). Empty for unknown names.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
inline KeyCode MouseButtonKey(int button) { return KeyCode(int(KeyCode::Mouse0) + button); }
inline KeyCode JoystickButtonKey(int button) {
  return KeyCode(int(KeyCode::JoystickButton0) + button);
}

}  // namespace engine
