/*
 * Maps a fixed table of actions onto the engine's input map, and back. No key is stored here: each
 * query scans the map again and sorts the keys it finds into the columns, so the answer follows
 * any change made to the map elsewhere. A rebind finds the present holder of the key, then the
 * place to write, and then writes both. Saving the map is left to the caller.
 */
#include "game/interface/ControlBindings.h"

#include <iterator>

#include "engine/input/InputMap.h"

namespace gorsan {

using engine::InputBinding;
using engine::InputMap;
using engine::KeyCode;

namespace {

// One key place of a binding: 0 positive, 1 negative, 2 alt positive, 3 alt negative.
struct Slot {
  // Index into InputMap::bindings(), -1 for no place. An index rather than a pointer, because
  // adding a binding may move the list's storage.
  int binding = -1;
  int which = 0;
  bool valid() const { return binding >= 0; }
};

// The position in this table is the action number used by the public calls. Two actions can share
// one binding name and differ in side, as MoveForward and MoveBack do on "Vertical".
const std::vector<ControlAction>& Table() {
  static const std::vector<ControlAction> actions = {
      {"MoveForward", "Vertical", +1, "MoveForwardText"},
      {"MoveBack", "Vertical", -1, "MoveBackText"},
      {"MoveLeft", "Horizontal", -1, "MoveLeftText"},
      {"MoveRight", "Horizontal", +1, "MoveRightText"},
      {"Fire", "Fire1", +1, "FireText"},
      {"Grenade", "Fire2", +1, "GrenadeText"},
      {"Jump", "Jump", +1, "JumpText"},
      {"Dive", "Fire3", +1, "DiveText"},
      {"Crouch", "Crouch", +1, "CrouchText"},
      {"Use", "Use", +1, "UseText"},
      {"BulletTime", "GorsanTime", +1, "BulletTimeText"},
      {"NextWeapon", "NextPrimaryWeapon", +1, "NextWeaponText"},
      {"PreviousWeapon", "PreviousPrimaryWeapon", +1, "PreviousWeaponText"},
  };
  return actions;
}

const char* PadAxisLabel(const std::string& id) {
  // A prefix test: rfind from position 0 can match at the start alone, so all four Move actions
  // share the stick.
  if (id.rfind("Move", 0) == 0) return "Left stick";
  if (id == "Fire") return "Right trigger";
  if (id == "Grenade") return "Left trigger";
  if (id == "NextWeapon") return "D-pad left";
  if (id == "PreviousWeapon") return "D-pad right";
  return "";
}

// Relies on the pad buttons being numbered in one unbroken run.
bool IsPad(KeyCode k) { return k >= KeyCode::JoystickButton0 && k <= KeyCode::JoystickButton19; }
// The first and second columns count as one device, so a key is searched for in both of them,
// while pad buttons are compared with pad buttons.
bool SameDevice(ControlColumn a, ControlColumn b) { return (a == ControlColumn::Pad) == (b == ControlColumn::Pad); }

// Uses the same numbering as Write and Slot::which; the three have to change together.
KeyCode Read(const InputBinding& b, int which) {
  switch (which) {
    case 0: return b.positive;
    case 1: return b.negative;
    case 2: return b.altPositive;
    default: return b.altNegative;
  }
}

void Write(Slot s, KeyCode key) {
  InputBinding& b = InputMap::At(s.binding);
  switch (s.which) {
    case 0: b.positive = key; break;
    case 1: b.negative = key; break;
    case 2: b.altPositive = key; break;
    default: b.altNegative = key; break;
  }
}

// The cells are indexed by ControlColumn: two keyboard or mouse places, then the pad. A cell
// without a key stays invalid.
struct Cells {
  Slot cell[3];
  Slot free;  // the first empty place, for a cell that has no key yet
};

// Columns are decided by scan order and are not stored anywhere: the first keyboard or mouse key
// found is the first column, the next one the second. If the first place is emptied, the remaining
// key is therefore read as the first. Keys beyond two, and pad buttons beyond one, get no cell.
Cells CellsOf(const ControlAction& a) {
  Cells c;
  int keyboard = 0;
  const auto& bs = InputMap::bindings();
  // Side +1 reads the positive and alt positive places, -1 the two negative ones. With A as
  // negative and Left as alt negative on "Horizontal", MoveLeft gets A as its first key and Left
  // as its second, and MoveRight sees neither.
  const int places[2] = {a.side > 0 ? 0 : 1, a.side > 0 ? 2 : 3};
  for (size_t i = 0; i < bs.size(); ++i) {
    // One name may have several bindings, and those of another kind have no keys to rebind.
    if (bs[i].name != a.binding || bs[i].kind != InputBinding::Kind::Keys) continue;
    for (int which : places) {
      const Slot s{int(i), which};
      const KeyCode k = Read(bs[i], which);
      if (k == KeyCode::None) {
        if (!c.free.valid()) c.free = s;
      } else if (IsPad(k)) {
        if (!c.cell[2].valid()) c.cell[2] = s;
      } else if (keyboard < 2) {
        c.cell[keyboard++] = s;
      }
    }
  }
  return c;
}

// The place a new key for the cell goes: its own, an empty one, or a new binding of the name.
Slot PlaceFor(const ControlAction& a, ControlColumn column) {
  Cells c = CellsOf(a);
  if (c.cell[int(column)].valid()) return c.cell[int(column)];
  if (c.free.valid()) return c.free;
  InputBinding added;
  for (const InputBinding& b : InputMap::bindings())
    if (b.name == a.binding && b.kind == InputBinding::Kind::Keys) {
      added = b;  // the same easing as the keys it has
      break;
    }
  // Set even after a copy, since no key binding of that name may have been found to copy from.
  added.name = a.binding;
  added.kind = InputBinding::Kind::Keys;
  // The copy brought the existing keys along; left in place, they would be bound twice.
  added.positive = added.negative = added.altPositive = added.altNegative = KeyCode::None;
  return Slot{InputMap::Add(added), a.side > 0 ? 0 : 1};
}

}  // namespace

const std::vector<ControlAction>& ControlBindings::Actions() { return Table(); }

int ControlBindings::Find(const std::string& id) {
  const auto& t = Table();
  for (size_t i = 0; i < t.size(); ++i)
    if (id == t[i].id) return int(i);
  return -1;
}

KeyCode ControlBindings::KeyOf(int action, ControlColumn column) {
  if (action < 0 || size_t(action) >= Table().size()) return KeyCode::None;
  const Slot s = CellsOf(Table()[size_t(action)]).cell[int(column)];
  return s.valid() ? Read(InputMap::bindings()[size_t(s.binding)], s.which) : KeyCode::None;
}

std::string ControlBindings::PadAxisOf(int action) {
  if (action < 0 || size_t(action) >= Table().size()) return "";
  return PadAxisLabel(Table()[size_t(action)].id);
}

bool ControlBindings::Accepts(ControlColumn column, KeyCode key) {
  if (key == KeyCode::None) return false;
  if (column == ControlColumn::Pad)
    return IsPad(key) && key != KeyCode::JoystickButton6 && key != KeyCode::JoystickButton7;
  return !IsPad(key) && key != KeyCode::Escape && key != KeyCode::F11;
}

// If Jump has Space and Crouch has C, giving Jump's first cell C writes C there and Space into
// Crouch's cell, and returns Space as the previous key with Crouch as the swapped action.
ControlBindings::Change ControlBindings::Rebind(int action, ControlColumn column, KeyCode key) {
  Change change;
  if (action < 0 || size_t(action) >= Table().size() || !Accepts(column, key)) return change;
  change.previous = KeyOf(action, column);
  // Nothing is written, but the previous key is already filled in; callers tell the cases apart by
  // the changed flag.
  if (change.previous == key) return change;
  // Who has it now, found before anything moves.
  Slot holder;
  // Stops at the first cell that has the key, so at most one other action is swapped.
  for (int a = 0; a < int(Table().size()) && !holder.valid(); ++a)
    for (ControlColumn c : {ControlColumn::Key, ControlColumn::Second, ControlColumn::Pad}) {
      if ((a == action && c == column) || !SameDevice(c, column) || KeyOf(a, c) != key) continue;
      if (a == action) return change;  // already one of its keys
      // The place is kept, not the key. It must still be right after PlaceFor adds a binding,
      // which holds as long as adding leaves earlier indices alone.
      holder = CellsOf(Table()[size_t(a)]).cell[int(c)];
      change.swappedAction = a;
      change.swappedColumn = c;
      break;
    }
  Write(PlaceFor(Table()[size_t(action)], column), key);
  // When the rebound cell was empty the previous key is None, and the other action's place becomes
  // empty.
  if (holder.valid()) Write(holder, change.previous);
  change.changed = true;
  return change;
}

std::string ControlBindings::KeyLabel(KeyCode key) {
  static const char* const kPad[] = {"A", "B", "X", "Y", "LB", "RB", "Back", "Start", "L-stick", "R-stick",
                                     "Guide", "D-pad up", "D-pad down", "D-pad left", "D-pad right"};
  switch (key) {
    case KeyCode::None: return "-";
    case KeyCode::UpArrow: return "Up";
    case KeyCode::DownArrow: return "Down";
    case KeyCode::LeftArrow: return "Left";
    case KeyCode::RightArrow: return "Right";
    case KeyCode::LeftControl: return "Left Ctrl";
    case KeyCode::RightControl: return "Right Ctrl";
    case KeyCode::LeftShift: return "Left Shift";
    case KeyCode::RightShift: return "Right Shift";
    case KeyCode::LeftAlt: return "Left Alt";
    case KeyCode::RightAlt: return "Right Alt";
    case KeyCode::LeftBracket: return "[";
    case KeyCode::RightBracket: return "]";
    case KeyCode::PageUp: return "Page Up";
    case KeyCode::PageDown: return "Page Down";
    case KeyCode::Mouse0: return "Left mouse";
    case KeyCode::Mouse1: return "Right mouse";
    case KeyCode::Mouse2: return "Middle mouse";
    default: break;
  }
  // Counts from the first digit key: Alpha7 is seven past Alpha0 and gives "7".
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) return std::string(1, char('0' + int(key) - int(KeyCode::Alpha0)));
  // Shown counting from one, so Mouse3 reads "Mouse 4".
  if (key >= KeyCode::Mouse3 && key <= KeyCode::Mouse6) return "Mouse " + std::to_string(int(key) - int(KeyCode::Mouse0) + 1);
  if (IsPad(key)) {
    const int i = int(key) - int(KeyCode::JoystickButton0);
    // The names cover buttons 0 to 14; a higher one shows its number, such as "Pad 15".
    return i < int(std::size(kPad)) ? std::string("Pad ") + kPad[i] : "Pad " + std::to_string(i);
  }
  return std::string(engine::KeyCodeName(key));
}

}  // namespace gorsan
