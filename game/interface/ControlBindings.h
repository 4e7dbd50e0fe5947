#pragma once
// The actions a player may rebind, and their keys in the input map: per action a first and a
// second keyboard or mouse key and a pad button. A key taken from another action is swapped, so
// no action is left on a key another one also answers to, and none is lost.
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace gorsan {

struct ControlAction {
  const char* id;       // "Jump": its row and button names on the controls page
  const char* binding;  // the input map name it reads ("Jump", "Vertical", ...)
  int side;             // +1 the positive keys of the binding, -1 the negative (axes)
  const char* labelKey; // language key of its name
};

enum class ControlColumn { Key = 0, Second = 1, Pad = 2 };

class ControlBindings {
 public:
  static const std::vector<ControlAction>& Actions();
  // The action of that id; -1 when there is none.
  static int Find(const std::string& id);

  static engine::KeyCode KeyOf(int action, ControlColumn column);
  // The pad's stick or trigger the action also answers to, for a pad cell without a button ("").
  static std::string PadAxisOf(int action);

  // Whether `key` may go in that column: keyboard and mouse keys in the first two, pad buttons
  // in the third; never the keys the menus and the pause keep (Escape, F11, the pad's Back and
  // Start).
  static bool Accepts(ControlColumn column, engine::KeyCode key);

  struct Change {
    bool changed = false;
    int swappedAction = -1;  // the action that had the key, now given the old one
    ControlColumn swappedColumn = ControlColumn::Key;
    engine::KeyCode previous = engine::KeyCode::None;  // what the rebound cell had
  };
  // Puts `key` in the cell; another action's cell that had it gets the cell's old key. Unchanged
  // when the key is not accepted or is one of the action's own already.
  static Change Rebind(int action, ControlColumn column, engine::KeyCode key);

  // A key as the page shows it: "Space", "Left Ctrl", "Left mouse", "Pad A"; "-" for none.
  static std::string KeyLabel(engine::KeyCode key);
};

}  // namespace gorsan
