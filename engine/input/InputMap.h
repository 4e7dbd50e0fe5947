#pragma once
// The input map: named axes and buttons, each name backed by one or more bindings (keys, mouse
// motion, gamepad axes). It is data: bindings can be changed at run time and are saved in the
// settings store under keys starting with "Input.", so a settings screen can rebind them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputBinding {
  enum class Kind { Keys, MouseMovement, GamepadAxis };
  std::string name;                 // "Horizontal", "Fire1", ...
  Kind kind = Kind::Keys;
  KeyCode negative = KeyCode::None;
  KeyCode positive = KeyCode::None;
  KeyCode altNegative = KeyCode::None;
  KeyCode altPositive = KeyCode::None;
  // Keys: units per second towards the target (sensitivity) and back to 0 (gravity); snap jumps
  // to 0 first when the opposite direction is pressed. Mouse and pad: a plain multiplier.
  float gravity = 3.0f;
  float sensitivity = 3.0f;
  float dead = 0.001f;
  bool snap = false;
  bool invert = false;
  int mouseAxis = 0;                // 0 x, 1 y, 2 wheel
  GamepadAxis padAxis = GamepadAxis::LeftX;
  int pad = -1;                     // -1 any pad
  bool operator==(const InputBinding&) const = default;
};

class InputMap {
 public:
  // The project's default bindings, given at start-up; the map takes them. A fresh process has none.
  static void SetDefaults(std::vector<InputBinding> defaults);
  static const std::vector<InputBinding>& Defaults();

  static const std::vector<InputBinding>& bindings();
  static bool HasName(std::string_view name);
  // Every binding of a name, for a settings screen; indexes are stable until SetBindings.
  static std::vector<int> IndicesOf(std::string_view name);
  static InputBinding& At(int index);
  static void SetBindings(std::vector<InputBinding> bindings);
  static int Add(InputBinding binding);
  static void Remove(int index);
  // Rebinds one key of a name: the first binding of `name` gets `key` in slot `slot`
  // (0 positive, 1 negative, 2 alt positive, 3 alt negative). False for an unknown name.
  static bool Rebind(std::string_view name, int slot, KeyCode key);
  // Back to Defaults() (the saved copy stays until Save).
  static void ResetToDefaults();

  // "Input.Count" and "Input.<i>" = one binding per line in text form.
  static void Save();   // writes the keys and saves the store
  // Reads saved bindings if there are any. Each line stands alone: a missing or broken one takes
  // the default binding of its place (a warning names the key), and every name keeps at least its
  // default bindings; a count that does not fit gives the defaults. False when anything fell back.
  static bool Load();
  static constexpr int kMaxSavedBindings = 1024;

  static std::string FormatBinding(const InputBinding& b);
  static bool ParseBinding(std::string_view text, InputBinding& out, std::string& error);

  // Generation counter, bumped on every change (readers cache lookups by name).
  static unsigned version();
  static void Reset();  // tests: the defaults given, nothing loaded
};

}  // namespace engine
