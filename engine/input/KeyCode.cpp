/*
 * Converts between KeyCode values and their text names through one table indexed by the enum's
 * number. KeyCodeName reads the table directly, while KeyCodeFromName searches it from the start,
 * so both depend on the table's order matching the enum.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// Must follow the order of KeyCode exactly. Too many names fail to compile, but a missing one
// compiles: it shifts the names after it and leaves an empty entry at the end.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None", "Backspace", "Tab", "Return", "Escape", "Space", "Delete", "Insert", "Home", "End",
    "PageUp", "PageDown", "UpArrow", "DownArrow", "RightArrow", "LeftArrow", "Alpha0", "Alpha1",
    "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "A", "B", "C",
    "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z", "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5",
    "Keypad6", "Keypad7", "Keypad8", "Keypad9", "KeypadPeriod", "KeypadDivide", "KeypadMultiply",
    "KeypadMinus", "KeypadPlus", "KeypadEnter", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
    "F9", "F10", "F11", "F12", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt", "RightAlt", "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash",
    "Semicolon", "Quote", "Comma", "Period", "Slash", "BackQuote", "CapsLock", "Pause", "Mouse0",
    "Mouse1", "Mouse2", "Mouse3", "Mouse4", "Mouse5", "Mouse6", "JoystickButton0",
    "JoystickButton1", "JoystickButton2", "JoystickButton3", "JoystickButton4", "JoystickButton5",
    "JoystickButton6", "JoystickButton7", "JoystickButton8", "JoystickButton9",
    "JoystickButton10", "JoystickButton11", "JoystickButton12", "JoystickButton13",
    "JoystickButton14", "JoystickButton15", "JoystickButton16", "JoystickButton17",
    "JoystickButton18", "JoystickButton19",
};

// The casts matter because tolower is undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
  return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  int i = int(key);
  return (i >= 0 && i < kKeyCodeCount) ? kNames[size_t(i)] : std::string_view("None");
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  // The name "None" is found here and returns KeyCode::None, which is not the same as the empty
  // result for an unknown name.
  for (int i = 0; i < kKeyCodeCount; ++i)
    if (kNames[size_t(i)] == name) return KeyCode(i);
  // A second pass, so an exact match wins over one that differs in case.
  for (int i = 0; i < kKeyCodeCount; ++i)
    if (EqualsIgnoreCase(kNames[size_t(i)], name)) return KeyCode(i);
  // Single digits as typed in a script ("1" is the number key).
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return KeyCode(int(KeyCode::Alpha0) + (name[0] - '0'));
  return std::nullopt;
}

}  // namespace engine
