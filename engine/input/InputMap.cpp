/*
 * Keeps the process-wide table of input bindings and moves it to and from the settings store. The
 * defaults and the live list are separate copies, and a version counter rises with changes so that
 * readers know when to look names up again. Each binding is stored as one line of fields split by
 * '|', written by FormatBinding and read by ParseBinding. SetDefaults has to come before Load: it
 * replaces the live list, and Load falls back on the defaults for lines it can't read.
 */
#include "engine/input/InputMap.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/resources/SettingsStore.h"

namespace engine {
namespace {

// version starts at 1, so a reader whose remembered version starts at 0 sees a difference at its
// first check.
struct MapState {
  std::vector<InputBinding> defaults;
  std::vector<InputBinding> bindings;
  unsigned version = 1;
};

// Built on the first call, so the map also works when another file's static initialiser uses it.
MapState& State() {
  static MapState s;
  return s;
}

// The counter may wrap, so compare versions for equality, not for order.
void Changed() { ++State().version; }

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  return buf;
}

// ParseBinding matches these same words, so a new kind needs an entry in both places.
const char* KindName(InputBinding::Kind k) {
  switch (k) {
    case InputBinding::Kind::Keys: return "keys";
    case InputBinding::Kind::MouseMovement: return "mouse";
    case InputBinding::Kind::GamepadAxis: return "pad";
  }
  return "keys";
}

}  // namespace

// Overwrites the live bindings as well, so anything loaded or rebound before this call is gone.
void InputMap::SetDefaults(std::vector<InputBinding> defaults) {
  State().defaults = std::move(defaults);
  SetBindings(State().defaults);
}

const std::vector<InputBinding>& InputMap::Defaults() { return State().defaults; }

const std::vector<InputBinding>& InputMap::bindings() { return State().bindings; }

bool InputMap::HasName(std::string_view name) {
  for (const auto& b : State().bindings)
    if (b.name == name) return true;
  return false;
}

std::vector<int> InputMap::IndicesOf(std::string_view name) {
  std::vector<int> out;
  const auto& bs = State().bindings;
  for (size_t i = 0; i < bs.size(); ++i)
    if (bs[i].name == name) out.push_back(int(i));
  return out;
}

// The version rises at the call, not at the edit, so a change made later through a kept reference
// goes unnoticed; call At again for each edit. An index out of range, negative ones included,
// throws std::out_of_range. Add, Remove and SetBindings can leave the reference dangling.
InputBinding& InputMap::At(int index) {
  Changed();  // the caller may edit it
  return State().bindings.at(size_t(index));
}

void InputMap::SetBindings(std::vector<InputBinding> bindings) {
  State().bindings = std::move(bindings);
  Changed();
}

int InputMap::Add(InputBinding binding) {
  State().bindings.push_back(std::move(binding));
  Changed();
  return int(State().bindings.size()) - 1;
}

// Later bindings move down by one: after removing 2, the old 3 is 2, so indexes from IndicesOf
// must be fetched again. An index out of range changes nothing, not even the version.
void InputMap::Remove(int index) {
  auto& bs = State().bindings;
  if (index < 0 || size_t(index) >= bs.size()) return;
  bs.erase(bs.begin() + index);
  Changed();
}

bool InputMap::Rebind(std::string_view name, int slot, KeyCode key) {
  for (auto& b : State().bindings) {
    // Mouse and pad bindings that share the name are passed over, since their key slots are not
    // what drives them.
    if (b.name != name || b.kind != InputBinding::Kind::Keys) continue;
    switch (slot) {
      case 0: b.positive = key; break;
      case 1: b.negative = key; break;
      case 2: b.altPositive = key; break;
      case 3: b.altNegative = key; break;
      default: return false;
    }
    Changed();
    return true;
  }
  return false;
}

void InputMap::ResetToDefaults() { SetBindings(Defaults()); }

// Writes 14 fields in the order ParseBinding expects. After the keys, a binding with default
// values ends in 3|3|0.00100000005|0|0|0|LeftX|-1. The name goes in unescaped, so it must not
// contain '|'.
std::string InputMap::FormatBinding(const InputBinding& b) {
  std::string s = b.name;
  s += '|';
  s += KindName(b.kind);
  // Negative comes before positive here, unlike Rebind's slot numbers; the keys array in
  // ParseBinding has the same order.
  for (KeyCode k : {b.negative, b.positive, b.altNegative, b.altPositive}) {
    s += '|';
    s += KeyCodeName(k);
  }
  s += "|" + Num(b.gravity) + "|" + Num(b.sensitivity) + "|" + Num(b.dead);
  s += std::string("|") + (b.snap ? "1" : "0") + "|" + (b.invert ? "1" : "0");
  s += "|" + std::to_string(b.mouseAxis) + "|" + std::string(GamepadAxisName(b.padAxis)) + "|" +
       std::to_string(b.pad);
  return s;
}

// Works on a local binding and moves it to out only at the end, so a failure leaves out untouched.
bool InputMap::ParseBinding(std::string_view text, InputBinding& out, std::string& error) {
  std::vector<std::string> f;
  size_t start = 0;
  while (true) {
    // Empty fields are kept, so a||b gives three. After the last bar, find returns npos and the
    // rest of the text becomes the final field.
    size_t bar = text.find('|', start);
    f.emplace_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  if (f.size() != 14) {
    error = "expected 14 fields separated by '|', found " + std::to_string(f.size());
    return false;
  }
  InputBinding b;
  b.name = f[0];
  if (b.name.empty()) return error = "empty name", false;
  if (f[1] == "keys") b.kind = InputBinding::Kind::Keys;
  else if (f[1] == "mouse") b.kind = InputBinding::Kind::MouseMovement;
  else if (f[1] == "pad") b.kind = InputBinding::Kind::GamepadAxis;
  else return error = "unknown kind \"" + f[1] + "\"", false;
  KeyCode* keys[] = {&b.negative, &b.positive, &b.altNegative, &b.altPositive};
  for (int i = 0; i < 4; ++i) {
    auto k = KeyCodeFromName(f[size_t(2 + i)]);
    // KeyCode::None is let through here, unlike in ParseInputEvent, because it marks an unused
    // slot.
    if (!k) return error = "unknown key name \"" + f[size_t(2 + i)] + "\"", false;
    *keys[i] = *k;
  }
  float* nums[] = {&b.gravity, &b.sensitivity, &b.dead};
  for (int i = 0; i < 3; ++i) {
    const std::string& s = f[size_t(6 + i)];
    char* end = nullptr;
    *nums[i] = std::strtof(s.c_str(), &end);
    // The empty test is needed because strtof stops at once on an empty string, where *end is
    // already '\0'.
    if (s.empty() || *end != '\0') return error = "\"" + s + "\" is not a number", false;
  }
  // For both flags, text other than "1" reads as false and is not an error.
  b.snap = f[9] == "1";
  b.invert = f[10] == "1";
  auto toInt = [&](const std::string& s, int& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  };
  if (!toInt(f[11], b.mouseAxis) || b.mouseAxis < 0 || b.mouseAxis > 2)
    return error = "mouse axis must be 0, 1 or 2", false;
  if (!GamepadAxisFromName(f[12], b.padAxis)) return error = "unknown pad axis \"" + f[12] + "\"", false;
  // No range check, since -1 stands for any pad.
  if (!toInt(f[13], b.pad)) return error = "\"" + f[13] + "\" is not a pad number", false;
  out = std::move(b);
  return true;
}

void InputMap::Save() {
  const auto& bs = State().bindings;
  // Drop stale lines of a longer map saved before.
  // A corrupt count may be anything; no map of ours was ever longer than the limit.
  int old = std::min(SettingsStore::GetInt("Input.Count", 0), kMaxSavedBindings);
  // With 10 bindings saved before and 7 now, this deletes Input.7 to Input.9. The old count must
  // be read before the next line overwrites it.
  for (int i = int(bs.size()); i < old; ++i) SettingsStore::DeleteKey("Input." + std::to_string(i));
  SettingsStore::SetInt("Input.Count", int(bs.size()));
  for (size_t i = 0; i < bs.size(); ++i)
    SettingsStore::SetString("Input." + std::to_string(i), FormatBinding(bs[i]));
  SettingsStore::Save();
}

bool InputMap::Load() {
  if (!SettingsStore::HasKey("Input.Count")) return true;  // nothing saved: defaults
  const int n = SettingsStore::GetInt("Input.Count", -1);
  // Checked before the reserve and the loop, so a damaged count can't ask for a huge amount of
  // memory. Zero is refused too, so a saved empty map comes back as the defaults.
  if (n < 1 || n > kMaxSavedBindings) {
    Debug::LogWarning("[InputMap] Input.Count is " + SettingsStore::ValueText("Input.Count").value_or("") +
                      ", not a count of bindings from 1 to " + std::to_string(kMaxSavedBindings) +
                      "; using the default bindings");
    SetBindings(Defaults());
    return false;
  }
  // Each line on its own: a broken one takes the default binding of its place, the others stay.
  const std::vector<InputBinding> defaults = Defaults();
  std::vector<InputBinding> loaded;
  loaded.reserve(size_t(n));
  bool allRead = true;
  for (int i = 0; i < n; ++i) {
    const std::string key = "Input." + std::to_string(i);
    InputBinding b;
    std::string error;
    if (!SettingsStore::HasKey(key)) {
      error = "missing";
    } else if (auto text = SettingsStore::ValueText(key); !text || (*text)[0] != '"') {
      error = "not a text but " + text.value_or("");
    } else {
      // The returned bool can be ignored: ParseBinding sets error on each path that fails, and the
      // test below goes by error alone.
      ParseBinding(SettingsStore::GetString(key), b, error);
    }
    if (error.empty()) {
      loaded.push_back(std::move(b));
      continue;
    }
    allRead = false;
    // The place is that of the saved line. With 5 defaults, a broken Input.3 takes defaults[3],
    // while a broken Input.7 has no counterpart and is dropped.
    if (size_t(i) < defaults.size()) {
      Debug::LogWarning("[InputMap] " + key + ": " + error + "; using its default binding (" + defaults[size_t(i)].name + ")");
      loaded.push_back(defaults[size_t(i)]);
    } else {
      Debug::LogWarning("[InputMap] " + key + ": " + error + "; dropped");
    }
  }
  // However the lines broke, and whatever build saved them, every name the game reads keeps at
  // least its default bindings.
  for (const InputBinding& d : defaults) {
    bool named = false;
    // Only names are compared, so a binding the player moved to other keys still counts and its
    // default is not added beside it.
    for (const InputBinding& b : loaded) named = named || b.name == d.name;
    if (!named) {
      Debug::Log("[InputMap] no saved binding for " + d.name + "; using its default");
      loaded.push_back(d);
    }
  }
  // The list is swapped in whole, so readers see one version change and no half-loaded map.
  SetBindings(std::move(loaded));
  return allRead;
}

unsigned InputMap::version() { return State().version; }

void InputMap::Reset() {
  State().bindings = Defaults();
  Changed();
}

}  // namespace engine
