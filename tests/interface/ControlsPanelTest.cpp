// Rebinding: the keys each action shows, swaps when a key is taken from another action, keys a
// column refuses; the controls page waiting for a key, cancelled by Escape, saved with the
// preferences and read back at the next start, and a saved key name the game does not know.
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/resources/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/interface/ControlBindings.h"
#include "game/interface/ControlsPanel.h"
#include "game/startup/ProcessState.h"
#include "tests/interface/InterfaceFixture.h"

namespace interface_test {
namespace {

using namespace engine;
using C = ControlColumn;

// Looks up an action's index and names the id in the failure when there is none. The test goes on
// after that, with -1.
int Id(const char* id) {
  const int a = ControlBindings::Find(id);
  EXPECT_GE(a, 0) << id;
  return a;
}

// The plain tests start from the game's process state: its reset gives the engine the default bindings.
TEST(ControlBindings, DefaultsShowEachActionsKeysAndPad) {
  gorsan::ResetProcessState();
  EXPECT_EQ(ControlBindings::KeyOf(Id("Jump"), C::Key), KeyCode::Space);
  EXPECT_EQ(ControlBindings::KeyOf(Id("Jump"), C::Second), KeyCode::None);
  EXPECT_EQ(ControlBindings::KeyOf(Id("Jump"), C::Pad), KeyCode::JoystickButton0);
  EXPECT_EQ(ControlBindings::KeyOf(Id("Fire"), C::Key), KeyCode::LeftControl);
  EXPECT_EQ(ControlBindings::KeyOf(Id("Fire"), C::Second), KeyCode::Mouse0);
  // The trigger is an axis and not a key, so it has its own query and is shown by name.
  EXPECT_EQ(ControlBindings::PadAxisOf(Id("Fire")), "Right trigger");
  // The two sides of one axis.
  EXPECT_EQ(ControlBindings::KeyOf(Id("MoveForward"), C::Key), KeyCode::UpArrow);
  EXPECT_EQ(ControlBindings::KeyOf(Id("MoveForward"), C::Second), KeyCode::W);
  EXPECT_EQ(ControlBindings::KeyOf(Id("MoveBack"), C::Second), KeyCode::S);
  EXPECT_EQ(ControlBindings::KeyOf(Id("Dive"), C::Pad), KeyCode::JoystickButton2);
  EXPECT_EQ(ControlBindings::Find("Banana"), -1);
}

TEST(ControlBindings, ATakenKeyIsSwappedAndTheGameReadsTheNewOne) {
  gorsan::ResetProcessState();
  // One rebinding and what it should do to the action that had the key. The last two fields are
  // read only when swappedWith is not empty.
  struct Case {
    const char* action;
    C column;
    KeyCode key;
    const char* swappedWith;  // "" when nobody had it
    C swappedColumn;
    KeyCode swappedGets;
  };
  // In a swap the other action gets the key that was given up: Crouch takes Space from Jump, and
  // Jump gets Crouch's old C. The last two rows take keys nobody had, so nothing is handed over.
  const Case cases[] = {
      {"Crouch", C::Key, KeyCode::Space, "Jump", C::Key, KeyCode::C},
      {"Jump", C::Pad, KeyCode::JoystickButton1, "Crouch", C::Pad, KeyCode::JoystickButton0},
      {"MoveLeft", C::Second, KeyCode::D, "MoveRight", C::Second, KeyCode::A},
      {"Jump", C::Second, KeyCode::J, "", C::Key, KeyCode::None},
      {"Use", C::Pad, KeyCode::JoystickButton11, "", C::Key, KeyCode::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " <- " + std::string(KeyCodeName(c.key)));
    // Every case starts from the default bindings with no key down; otherwise a swap or a held key
    // from the row before would change the result.
    InputMap::Reset();
    Input::Reset();
    const int a = Id(c.action);
    const auto change = ControlBindings::Rebind(a, c.column, c.key);
    ASSERT_TRUE(change.changed);
    EXPECT_EQ(ControlBindings::KeyOf(a, c.column), c.key);
    if (*c.swappedWith) {
      ASSERT_EQ(change.swappedAction, Id(c.swappedWith));
      EXPECT_EQ(change.swappedColumn, c.swappedColumn);
      EXPECT_EQ(ControlBindings::KeyOf(change.swappedAction, c.swappedColumn), c.swappedGets);
    } else {
      EXPECT_EQ(change.swappedAction, -1);
    }
    // The key now drives the action's input.
    const ControlAction& action = ControlBindings::Actions()[size_t(a)];
    // Sends the key straight to Input without running a frame, so the checks below read the button
    // and the raw axis, which need no easing over time.
    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.key = c.key;
    Input::Apply(down);
    // Movement and the negative side of a binding are read as an axis and must give the action's
    // side; the rest are read as buttons. D, taken from MoveRight, must now push towards
    // MoveLeft's side.
    if (action.side > 0 && std::string(action.binding) != "Horizontal" && std::string(action.binding) != "Vertical")
      EXPECT_TRUE(Input::GetButton(action.binding));
    else
      EXPECT_EQ(Input::GetAxisRaw(action.binding), float(action.side));
  }
}

TEST(ControlBindings, EachColumnRefusesKeysThatAreNotItsOwnOrAreKeptOrAlreadyThere) {
  gorsan::ResetProcessState();
  const int jump = Id("Jump");
  // The key column refuses Escape, F11 and pad buttons, the pad column refuses keyboard keys and
  // two of the pad's own buttons, and no column takes None.
  for (auto [column, key] : {std::pair{C::Key, KeyCode::Escape}, {C::Key, KeyCode::F11}, {C::Key, KeyCode::JoystickButton3},
                             {C::Pad, KeyCode::Space}, {C::Pad, KeyCode::JoystickButton7}, {C::Pad, KeyCode::JoystickButton6},
                             {C::Second, KeyCode::None}}) {
    EXPECT_FALSE(ControlBindings::Rebind(jump, column, key).changed) << KeyCodeName(key);
  }
  // One of its own keys already: nothing moves.
  EXPECT_FALSE(ControlBindings::Rebind(jump, C::Second, KeyCode::Space).changed);
  // Compares the whole set, so a refusal that had changed some other action would show here too.
  EXPECT_TRUE(InputMap::bindings() == InputMap::Defaults());
}

class Controls : public InterfaceFixture {
 protected:
  // Walks from the menu through the settings to the controls page by their buttons, as a player
  // would. The waits let each page finish opening before its button is used, and the ASSERTs keep
  // a test from running without the page.
  void SetUp() override {
    Build("Menu");
    Seconds(0.1f);
    ui->OnButton("SettingsButton");
    Seconds(1.7f);
    ui->OnButton("ControlsButton");
    Step(1);
    ASSERT_TRUE(Visible("ControlsPanel"));
    panel = ui->controlsPanel->GetComponent<ControlsPanel>();
    ASSERT_NE(panel, nullptr);
  }
  // A full press: down for one frame, then up. The page acts on input during Step, so nothing has
  // changed before the first one returns.
  void Press(KeyCode key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    input.Queue(e);
    Step(1);
    e.type = InputEvent::Type::KeyUp;
    input.Queue(e);
    Step(3);  // the page takes presses again once the key is up
  }
  // The text on a cell such as "JumpRow/JumpKeyButton". A cell that is not there gives a text that
  // names it, so the comparison fails with a readable message instead of a null pointer.
  std::string Label(const std::string& cell) {
    Transform* t = world->Find("ControlsPanel")->transform()->Find("ControlsWindow/Rows/" + cell);
    if (!t) return "(no " + cell + ")";
    return t->Find("Label")->gameObject()->GetComponent<Text>()->text;
  }
  // Tells whether the cell's mark is switched on; a missing cell counts as not marked.
  bool Marked(const std::string& cell) {
    Transform* t = world->Find("ControlsPanel")->transform()->Find("ControlsWindow/Rows/" + cell);
    return t && t->Find("Mark")->gameObject()->activeSelf();
  }
  std::string Status() {
    return world->Find("ControlsPanel")->transform()->Find("ControlsWindow/Status")->gameObject()->GetComponent<Text>()->text;
  }
  ControlsPanel* panel = nullptr;
};

TEST_F(Controls, ANewKeyIsTakenSavedAndThereAtTheNextStart) {
  EXPECT_EQ(Label("JumpRow/JumpKeyButton"), "Space");
  EXPECT_EQ(Label("JumpRow/JumpPadButton"), "Pad A");
  EXPECT_EQ(Label("FireRow/FirePadButton"), "Right trigger");
  // From here the page waits for a key: the cell shows dots in place of its key, carries the mark,
  // and the status line names the action.
  ui->OnButton("JumpKeyButton");
  EXPECT_TRUE(panel->Waiting());
  EXPECT_EQ(Label("JumpRow/JumpKeyButton"), "...");
  EXPECT_TRUE(Marked("JumpRow/JumpKeyButton"));
  EXPECT_NE(Status().find("Jump"), std::string::npos) << Status();
  // The arrows do not move the focus while a key is awaited; the first key pressed is taken.
  Press(KeyCode::J);
  EXPECT_FALSE(panel->Waiting());
  EXPECT_EQ(Label("JumpRow/JumpKeyButton"), "J");
  EXPECT_TRUE(Logged("[ControlsPanel] Jump Key: J"));
  EXPECT_EQ(ControlBindings::KeyOf(ControlBindings::Find("Jump"), C::Key), KeyCode::J);

  // In the preferences file, and read back at the next start.
  const std::string prefs = SettingsStore::PreferencesPath();
  // Drops the settings held in memory and puts the defaults back. Space must show first, so that
  // the J after Load can only have come from the file.
  SettingsStore::Unload();
  InputMap::Reset();
  EXPECT_EQ(ControlBindings::KeyOf(ControlBindings::Find("Jump"), C::Key), KeyCode::Space);
  EXPECT_TRUE(InputMap::Load());
  EXPECT_EQ(ControlBindings::KeyOf(ControlBindings::Find("Jump"), C::Key), KeyCode::J);
  EXPECT_EQ(SettingsStore::PreferencesPath(), prefs);

  // Back to the defaults, saved too.
  ui->OnButton("ControlsResetButton");
  EXPECT_EQ(Label("JumpRow/JumpKeyButton"), "Space");
  // The same round trip for the reset: if it had changed only the bindings in memory, Load would
  // bring J back.
  SettingsStore::Unload();
  InputMap::Load();
  EXPECT_TRUE(InputMap::bindings() == InputMap::Defaults());
}

TEST_F(Controls, EscapeCancelsTheWaitAndOnlyThenLeavesThePage) {
  ui->OnButton("UseKeyButton");
  ASSERT_TRUE(panel->Waiting());
  // The first Escape belongs to the wait: it ends it, keeps E and removes the mark.
  ReleaseEscape();
  EXPECT_FALSE(panel->Waiting());
  EXPECT_EQ(Label("UseRow/UseKeyButton"), "E");
  EXPECT_FALSE(Marked("UseRow/UseKeyButton"));
  EXPECT_TRUE(Visible("ControlsPanel")) << "the Escape that cancels does not also close the page";
  EXPECT_TRUE(InputMap::bindings() == InputMap::Defaults());
  // Gives the page a moment to take presses again; the next Escape then leaves for the settings.
  Step(2);
  ReleaseEscape();
  EXPECT_FALSE(Visible("ControlsPanel"));
  EXPECT_TRUE(Visible("SettingsPanel"));
}

TEST_F(Controls, AKeyFromAnotherActionIsSwappedAndBothAreMarked) {
  ui->OnButton("CrouchKeyButton");
  // Space belongs to Jump, so one press changes two rows. Both are marked and the status names
  // Jump, so the player sees what else moved.
  Press(KeyCode::Space);
  EXPECT_EQ(Label("CrouchRow/CrouchKeyButton"), "Space");
  EXPECT_EQ(Label("JumpRow/JumpKeyButton"), "C");
  EXPECT_TRUE(Marked("CrouchRow/CrouchKeyButton"));
  EXPECT_TRUE(Marked("JumpRow/JumpKeyButton"));
  EXPECT_FALSE(Marked("UseRow/UseKeyButton"));
  EXPECT_NE(Status().find("Jump"), std::string::npos) << Status();
  EXPECT_TRUE(Logged("[ControlsPanel] Space was Jump's; it now has C"));
  // A pad button in a key column is not taken; the wait goes on.
  ui->OnButton("UseKeyButton");
  // The refused button neither ends the wait nor changes the binding, so the player can simply
  // press another key.
  Press(KeyCode::JoystickButton3);
  EXPECT_TRUE(panel->Waiting());
  EXPECT_EQ(ControlBindings::KeyOf(ControlBindings::Find("Use"), C::Key), KeyCode::E);
}

TEST_F(Controls, ASavedKeyTheGameDoesNotKnowKeepsItsDefault) {
  // Writes the bindings out first, so that there is a saved line to spoil. Each is stored as
  // "Input." and a number, with the action's name before the first bar.
  InputMap::Save();
  int jump = -1;
  // The position of Jump in the list is searched for and not assumed. With the bar in the prefix,
  // a longer name that begins with Jump would not match.
  for (int i = 0; i < SettingsStore::GetInt("Input.Count"); ++i)
    if (SettingsStore::GetString("Input." + std::to_string(i)).rfind("Jump|", 0) == 0) jump = i;
  ASSERT_GE(jump, 0);
  const std::string key = "Input." + std::to_string(jump);
  std::string line = SettingsStore::GetString(key);
  // The bars on both sides make sure a whole field is replaced; "|Space|" is 7 characters long.
  line.replace(line.find("|Space|"), 7, "|Banana|");
  SettingsStore::SetString(key, line);
  // The changed line has to reach the file before the settings are unloaded, or Load would read
  // the old one.
  SettingsStore::Save();
  SettingsStore::Unload();
  InputMap::Reset();
  // One unknown key name is enough for Load to return false, but it costs that binding alone its
  // saved value: Jump falls back to Space and Crouch still has C.
  EXPECT_FALSE(InputMap::Load());
  EXPECT_TRUE(Logged("[InputMap] " + key + ": unknown key name \"Banana\"; using its default binding (Jump)"));
  EXPECT_EQ(ControlBindings::KeyOf(ControlBindings::Find("Jump"), C::Key), KeyCode::Space);
  EXPECT_EQ(ControlBindings::KeyOf(ControlBindings::Find("Crouch"), C::Key), KeyCode::C);
}

}  // namespace
}  // namespace interface_test
