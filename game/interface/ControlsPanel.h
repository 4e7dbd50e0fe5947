#pragma once
// The controls page, opened from the settings: every action with its two keyboard or mouse keys
// and its pad button. Pressing a cell waits for the next key (or pad button); Escape (the pad's
// Back) cancels. A key another action had is swapped and both cells are marked. Each change is
// saved with the preferences at once.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"
#include "game/interface/ControlBindings.h"
#include "game/interface/PanelButtonReceiver.h"

namespace gorsan {

class ControlsPanel : public PanelButtonReceiver {
  GORSAN_CLONEABLE(ControlsPanel)
 public:
  using Object = engine::Ref<engine::GameObject>;
  Object rows;    // "<Id>Row" children with "<Id>KeyButton", "<Id>SecondButton", "<Id>PadButton"
  Object status;  // one line: what to press, or what changed

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnButton(const std::string& aButtonName) override;

  bool Waiting() const { return waitAction_ >= 0; }
  // Escape while waiting: nothing changes.
  void CancelWait();
  // Labels from the input map, marks cleared.
  void Refresh();

 private:
  engine::GameObject* Cell(int action, ControlColumn column) const;
  void SetLabel(int action, ControlColumn column);
  void Mark(int action, ControlColumn column, bool on);
  void ClearMarks();
  void Say(const std::string& text);
  void Take(engine::KeyCode key);
  void EndWait();
  // Menus keep still while a key is awaited, and until the key that ended it is let go.
  void HoldNavigation(bool hold);

  int waitAction_ = -1;
  ControlColumn waitColumn_ = ControlColumn::Key;
  long long waitFrom_ = 0;
  engine::KeyCode settling_ = engine::KeyCode::None;  // the key that ended the wait, still down
  long long quietUntil_ = -1;
};

}  // namespace gorsan
