/*
 * Runs the key page as a small state machine: idle, waiting for a key, and settling until the
 * chosen key is released. A cell press starts the wait, Update scans for the next key, and an
 * accepted key is rebound, saved and shown. Frame numbers kept between calls stop one press from
 * both ending a wait and starting another, and menu navigation is held off meanwhile. Labels are
 * read back from the input map, so the page shows what is really bound.
 */
#include "game/interface/ControlsPanel.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/data/Scripts.h"
#include "game/services/AudioManager.h"
#include "game/services/QLocalization.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;
using engine::Input;
using engine::KeyCode;

namespace {

// Part of the cell objects' names as well as of the log, so these words must match the layout.
const char* ColumnName(ControlColumn c) {
  return c == ControlColumn::Key ? "Key" : c == ControlColumn::Second ? "Second" : "Pad";
}

// A language text with its "{name}" places filled.
std::string Fill(std::string text, std::initializer_list<std::pair<const char*, std::string>> values) {
  for (const auto& [name, value] : values) {
    const std::string place = std::string("{") + name + "}";
    // The search goes on behind the inserted value, so a value that contains its own place name
    // cannot loop forever. Values are filled in list order, and a later pair can still match text
    // that an earlier one put in.
    for (size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size()))
      text.replace(at, place.size(), value);
  }
  return text;
}

std::string ActionName(int action) {
  return QLocalization::Get(ControlBindings::Actions()[size_t(action)].labelKey);
}

void PlaySFX(const char* name) {
  if (AudioManager* audio = Scripts::audioManager.get()) audio->PlaySFX(name);
}

engine::Text* LabelOf(GameObject* cell) {
  engine::Transform* t = cell ? cell->transform()->Find("Label") : nullptr;
  return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Builds the path from the action's id, for example "JumpRow/JumpKeyButton". A negative action
// gives null; the upper end is not checked, so callers pass an index from the table.
GameObject* ControlsPanel::Cell(int action, ControlColumn column) const {
  GameObject* parent = rows.get();
  if (!parent || action < 0) return nullptr;
  const std::string id = ControlBindings::Actions()[size_t(action)].id;
  engine::Transform* t = parent->transform()->Find(id + "Row/" + id + ColumnName(column) + "Button");
  return t ? t->gameObject() : nullptr;
}

void ControlsPanel::SetLabel(int action, ControlColumn column) {
  engine::Text* label = LabelOf(Cell(action, column));
  if (!label) return;
  const KeyCode key = ControlBindings::KeyOf(action, column);
  std::string text = ControlBindings::KeyLabel(key);
  // A pad cell without a button shows the stick or trigger the action already has.
  if (column == ControlColumn::Pad && key == KeyCode::None) {
    // Fire without a pad button shows "Right trigger"; Jump has no axis and keeps the "-".
    const std::string axis = ControlBindings::PadAxisOf(action);
    if (!axis.empty()) text = axis;
  }
  label->text = text;
}

void ControlsPanel::Mark(int action, ControlColumn column, bool on) {
  if (GameObject* cell = Cell(action, column))
    if (engine::Transform* mark = cell->transform()->Find("Mark")) mark->gameObject()->SetActive(on);
}

void ControlsPanel::ClearMarks() {
  for (int a = 0; a < int(ControlBindings::Actions().size()); ++a)
    for (ControlColumn c : {ControlColumn::Key, ControlColumn::Second, ControlColumn::Pad}) Mark(a, c, false);
}

void ControlsPanel::Say(const std::string& text) {
  if (GameObject* go = status.get())
    if (auto* t = go->GetComponent<engine::Text>()) t->text = text;
}

// Clears the marks too, so marks meant to stay must be set after this call, as Take does.
void ControlsPanel::Refresh() {
  ClearMarks();
  for (int a = 0; a < int(ControlBindings::Actions().size()); ++a)
    for (ControlColumn c : {ControlColumn::Key, ControlColumn::Second, ControlColumn::Pad}) SetLabel(a, c);
}

void ControlsPanel::OnEnable() {
  // Clears any wait directly: CancelWait would show its message and play a sound as the page
  // opens.
  waitAction_ = -1;
  Refresh();
  Say(QLocalization::Get("ControlsHintText"));
  // What the page shows, for the log: "Jump Space/-/JoystickButton0".
  std::string shown;
  for (int a = 0; a < int(ControlBindings::Actions().size()); ++a) {
    shown += shown.empty() ? "" : ", ";
    shown += ControlBindings::Actions()[size_t(a)].id;
    for (ControlColumn c : {ControlColumn::Key, ControlColumn::Second, ControlColumn::Pad}) {
      const KeyCode k = ControlBindings::KeyOf(a, c);
      shown += (c == ControlColumn::Key ? " " : "/");
      shown += k == KeyCode::None ? std::string("-") : std::string(engine::KeyCodeName(k));
    }
  }
  Debug::Log("[ControlsPanel] Opened: " + shown);
}

void ControlsPanel::OnDisable() {
  // Comes first, while the wait still knows its cell, so the old label is put back.
  if (Waiting()) CancelWait();
  // Released here in any case, since Update may not run again to do it and the other menus would
  // stay without navigation.
  HoldNavigation(false);
  settling_ = KeyCode::None;
}

void ControlsPanel::HoldNavigation(bool hold) {
  if (engine::EventSystem* events = engine::EventSystem::current()) events->sendNavigationEvents = !hold;
}

void ControlsPanel::OnButton(const std::string& name) {
  // A press that only ends (or is part of) choosing a key is not a new choice.
  if (Waiting() || settling_ != KeyCode::None || Input::frame() <= quietUntil_) return;
  if (name == "ControlsResetButton") {
    engine::InputMap::ResetToDefaults();
    // Saved at once, so the defaults also last when the page is closed straight after.
    engine::InputMap::Save();
    Refresh();
    Say(QLocalization::Get("ControlsResetText"));
    Debug::Log("[ControlsPanel] Default controls restored");
    PlaySFX("Interface/Select");
    return;
  }
  for (int a = 0; a < int(ControlBindings::Actions().size()); ++a)
    for (ControlColumn c : {ControlColumn::Key, ControlColumn::Second, ControlColumn::Pad}) {
      GameObject* cell = Cell(a, c);
      // The button name is compared with each cell's object, so a cell missing from the layout is
      // passed over.
      if (!cell || cell->name != name) continue;
      // The last change stays marked while the next key is awaited.
      waitAction_ = a;
      waitColumn_ = c;
      // Update ignores keys up to and including this frame, or the press that chose the cell could
      // be taken as its new key.
      waitFrom_ = Input::frame();
      Mark(a, c, true);
      // Put right later by SetLabel when cancelled, or by Refresh when a key is taken.
      if (engine::Text* label = LabelOf(cell)) label->text = "...";
      Say(Fill(QLocalization::Get(c == ControlColumn::Pad ? "ControlsWaitPadText" : "ControlsWaitKeyText"),
               {{"action", ActionName(a)}}));
      Debug::Log("[ControlsPanel] Waiting for a " + std::string(c == ControlColumn::Pad ? "pad button" : "key") +
                 " for " + ControlBindings::Actions()[size_t(a)].id);
      HoldNavigation(true);
      PlaySFX("Interface/Select");
      return;
    }
  Debug::Log("[ControlsPanel] No control named \"" + name + "\"");
}

void ControlsPanel::CancelWait() {
  if (!Waiting()) return;
  // Copied because EndWait resets the action; the column keeps its value. Nothing was written to
  // the map during the wait, so SetLabel brings the old key back.
  const int a = waitAction_;
  EndWait();
  Mark(a, waitColumn_, false);
  SetLabel(a, waitColumn_);
  Say(QLocalization::Get("ControlsCancelledText"));
  Debug::Log("[ControlsPanel] Cancelled; " + std::string(ControlBindings::Actions()[size_t(a)].id) + " keeps " +
             ControlBindings::KeyLabel(ControlBindings::KeyOf(a, waitColumn_)));
  PlaySFX("Interface/Back");
}

void ControlsPanel::EndWait() {
  waitAction_ = -1;
  // Covers this frame and the next: a wait ended in frame 100 leaves button presses ignored in 100
  // and 101 and accepted from 102.
  quietUntil_ = Input::frame() + 1;
}

void ControlsPanel::Update() {
  // The new key is still held. Until it is let go, a key that also works the menus could move or
  // press something, so navigation stays off and buttons are ignored.
  if (settling_ != KeyCode::None) {
    if (!Input::GetKey(settling_)) {
      settling_ = KeyCode::None;
      quietUntil_ = Input::frame() + 1;
      HoldNavigation(false);
    }
    return;
  }
  if (!Waiting()) {
    // After a cancel no key is settling, so navigation is given back here once the quiet frames
    // are over.
    if (Input::frame() > quietUntil_) HoldNavigation(false);
    return;
  }
  if (Input::frame() <= waitFrom_) return;  // the press that opened the wait
  if (!Input::anyKeyDown()) return;
  // When several keys go down in one frame the lowest code is taken, as the scan ends at the first
  // match.
  for (int k = 1; k < engine::kKeyCodeCount; ++k) {
    const KeyCode key = KeyCode(k);
    if (!Input::GetKeyDown(key)) continue;
    if (key == KeyCode::Escape) return;  // the panels' Escape cancels on its release
    // Cancels in the pad column alone. In a key column the same button goes on to Take, which
    // refuses it like any other pad button.
    if (waitColumn_ == ControlColumn::Pad && key == KeyCode::JoystickButton6) {
      CancelWait();
      return;
    }
    Take(key);
    return;
  }
}

void ControlsPanel::Take(KeyCode key) {
  // Both are copied first, because EndWait resets the action and the rest of the method still
  // needs the cell.
  const int a = waitAction_;
  const ControlColumn c = waitColumn_;
  if (!ControlBindings::Accepts(c, key)) {
    Say(Fill(QLocalization::Get("ControlsNotHereText"), {{"key", ControlBindings::KeyLabel(key)}}));
    Debug::Log("[ControlsPanel] " + std::string(engine::KeyCodeName(key)) + " cannot be bound there");
    return;  // still waiting
  }
  EndWait();
  // Set after a key was accepted, not for a refused one, which leaves the wait open.
  settling_ = key;
  const ControlBindings::Change change = ControlBindings::Rebind(a, c, key);
  // The order matters: the save needs the rebound map, Refresh reads it for the labels and clears
  // the marks, and the new marks follow.
  engine::InputMap::Save();
  Refresh();
  Mark(a, c, true);
  const std::string id = ControlBindings::Actions()[size_t(a)].id;
  const std::string keyLabel = ControlBindings::KeyLabel(key);
  Debug::Log("[ControlsPanel] " + id + " " + ColumnName(c) + ": " + std::string(engine::KeyCodeName(key)));
  if (change.swappedAction >= 0) {
    Mark(change.swappedAction, change.swappedColumn, true);
    const std::string oldLabel = ControlBindings::KeyLabel(change.previous);
    // If Jump took C from Crouch and had Space, "key" is C, "other" is the name of Crouch and
    // "old" is Space.
    Say(Fill(QLocalization::Get("ControlsSwappedText"),
             {{"key", keyLabel}, {"other", ActionName(change.swappedAction)}, {"old", oldLabel}}));
    Debug::Log("[ControlsPanel] " + std::string(engine::KeyCodeName(key)) + " was " +
               ControlBindings::Actions()[size_t(change.swappedAction)].id + "'s; it now has " +
               std::string(engine::KeyCodeName(change.previous)));
  } else {
    // Also reached when the key was already one of the action's own and Rebind changed nothing.
    Say(Fill(QLocalization::Get("ControlsSetText"), {{"action", ActionName(a)}, {"key", keyLabel}}));
  }
  PlaySFX("Interface/Select");
}

}  // namespace gorsan
