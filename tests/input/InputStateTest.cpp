/*
 * Feeds hand-made events into Input and checks what its queries answer, then checks that key
 * bindings can be saved, loaded and repaired. Tests on InputFixture pass one frame's events to
 * Frame and ask Input before the next call, because down and up edges last a single frame. Tests
 * on InputMapStore go through SettingsStore in a temporary folder, where they can spoil saved
 * values and see what InputMap::Load makes of them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Time.h"
#include "engine/resources/SettingsStore.h"
#include "tests/input/InputTestSupport.h"

using namespace engine;
using gorsan_test::InputFixture;
using T = InputEvent::Type;

TEST(KeyCodeNames, EveryCodeRoundTripsThroughItsName) {
  // Starts at 1, leaving out code 0. Two codes sharing a name would fail here, since the name can
  // lead back to only one of them.
  for (int i = 1; i < kKeyCodeCount; ++i) {
    auto name = KeyCodeName(KeyCode(i));
    auto back = KeyCodeFromName(name);
    ASSERT_TRUE(back) << name;
    EXPECT_EQ(int(*back), i) << name;
  }
  // Lookup ignores case and takes a bare digit for the matching Alpha key, but a near miss such as
  // "Spacebar" finds nothing.
  EXPECT_EQ(KeyCodeFromName("space"), KeyCode::Space);
  EXPECT_EQ(KeyCodeFromName("1"), KeyCode::Alpha1);
  EXPECT_FALSE(KeyCodeFromName("Spacebar"));
}

TEST_F(InputFixture, KeysArePressedHeldAndReleasedForOneFrameEach) {
  Frame({Key(KeyCode::M, true)});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::M));
  EXPECT_TRUE(Input::GetKey(KeyCode::M));
  Frame({});
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::M));
  EXPECT_TRUE(Input::GetKey(KeyCode::M));
  // In the frame of the release the key already counts as not held while its up edge is reported.
  Frame({Key(KeyCode::M, false)});
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::M));
  EXPECT_FALSE(Input::GetKey(KeyCode::M));
  Frame({});
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::M));
}

TEST_F(InputFixture, KeyAxisEasesInSnapsOnReversalAndFallsBack) {
  Frame({Key(KeyCode::D, true)}, 0.1f);
  // The axis moves at 3 units per second, so 0.1 s gives 0.3; the raw value jumps straight to 1.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  Frame({}, 0.5f);
  // 0.3 + 0.5 * 3 would be 1.8, and the axis stops at 1.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  // Reversing snaps through zero first.
  Frame({Key(KeyCode::D, false), Key(KeyCode::LeftArrow, true)}, 0.1f);
  // From zero, 0.1 s the other way gives -0.3; without the snap it would still be at 0.7.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
  Frame({Key(KeyCode::LeftArrow, false)}, 0.05f);
  // With no key held the axis returns at the same speed, -0.3 + 0.05 * 3 = -0.15, while the raw
  // value is 0 at once.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputFixture, ButtonsReadEveryBindingOfTheirName) {
  Frame({Key(KeyCode::Mouse0, true)});
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Fire1 stays held through its second key in the very frame its mouse button goes up.
  Frame({Key(KeyCode::Mouse0, false), Key(KeyCode::LeftControl, true)});
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // "Submit" has two bindings: the second one's pad button counts too.
  InputEvent pad{};
  pad.type = T::PadButtonDown;
  pad.pad = 0;
  pad.button = 0;
  Frame({pad});
  EXPECT_TRUE(Input::GetButtonDown("Submit"));
  // Pad button 0 is bound to Jump as well, so one event answers both names.
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

TEST_F(InputFixture, UnknownNamesLogOnceAndReadZero) {
  EXPECT_EQ(Input::GetAxis("Warp"), 0.0f);
  // Asked a second time to show that the repeat adds no further log line.
  EXPECT_EQ(Input::GetAxis("Warp"), 0.0f);
  EXPECT_FALSE(Input::GetButton("Warp"));
  EXPECT_EQ(log.Count("Input axis Warp is not set up."), 1);
  EXPECT_EQ(log.Count("Input button Warp is not set up."), 1);
}

TEST_F(InputFixture, VirtualAxesAndButtonsReadThroughTheSameCalls) {
  auto axis = VirtualInput::RegisterVirtualAxis("Horizontal");
  axis->Update(-0.6f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.6f);
  // The raw value keeps only the direction: -0.6 reads as -1.
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  // The stronger of device and virtual input wins.
  Frame({Key(KeyCode::D, true)}, 1.0f);
  // Strength is compared without the sign: the key's 1.0 beats the virtual -0.6, which is still
  // set.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

  VirtualInput::SetButtonDown("NextPrimaryWeapon");
  EXPECT_TRUE(Input::GetButtonDown("NextPrimaryWeapon"));
  // A virtual button's down edge is tied to the frame count, so raising it by hand ends the edge
  // while the button stays held.
  ++Time::frameCount;
  EXPECT_FALSE(Input::GetButtonDown("NextPrimaryWeapon"));
  EXPECT_TRUE(Input::GetButton("NextPrimaryWeapon"));
  VirtualInput::SetButtonUp("NextPrimaryWeapon");
  EXPECT_TRUE(Input::GetButtonUp("NextPrimaryWeapon"));
  // A name only the virtual layer knows.
  VirtualInput::SetAxis("Steer", 0.25f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Steer"), 0.25f);
  EXPECT_FALSE(log.Contains("not set up"));
}

TEST_F(InputFixture, UnregisteringByHandleLeavesAnAxisThatReplacedIt) {
  auto first = VirtualInput::RegisterVirtualAxis("Vertical");
  // Registering a name again replaces the earlier axis and leaves its handle unregistered. The old
  // handle can then no longer remove the name, so a late clean-up by its owner does not take away
  // the new axis.
  auto second = VirtualInput::RegisterVirtualAxis("Vertical");
  EXPECT_FALSE(first->registered());
  EXPECT_FALSE(VirtualInput::UnRegisterVirtualAxis(first));
  EXPECT_EQ(VirtualInput::VirtualAxisReference("Vertical"), second);
  EXPECT_TRUE(VirtualInput::UnRegisterVirtualAxis(second));
  EXPECT_FALSE(VirtualInput::AxisExists("Vertical"));
}

TEST_F(InputFixture, PadsPlugInUnplugAndReleaseWhatTheyHeld) {
  InputEvent add{};
  add.type = T::PadAdded;
  // Slot 1 is used on purpose: slot 0 stays empty and must still appear in the list of names as an
  // empty string.
  add.pad = 1;
  add.text = "Test Pad";
  InputEvent stick{};
  stick.type = T::PadAxis;
  stick.pad = 1;
  stick.axis = GamepadAxis::LeftX;
  stick.value = 0.1f;  // inside the dead zone
  InputEvent jump{};
  jump.type = T::PadButtonDown;
  jump.pad = 1;
  jump.button = 0;
  Frame({add, stick, jump});
  EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"", "Test Pad"}));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(Input::GetButton("Jump"));
  stick.value = 0.8f;
  Frame({stick});
  // Outside the dead zone the stick's value comes through unscaled, and without the easing that
  // keys get.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.8f);
  InputEvent remove{};
  remove.type = T::PadRemoved;
  remove.pad = 1;
  Frame({remove});
  // No button-up event was sent; removing the pad releases what it held, so Jump does not stay
  // stuck.
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  // The slot outlives the pad and only its name is emptied, so pad numbers do not shift.
  EXPECT_EQ(Input::GetJoystickNames()[1], "");
}

TEST_F(InputFixture, TouchesHaveTheirPhasesAndDriveTheMouse) {
  InputEvent down{};
  down.type = T::TouchDown;
  down.finger = 0;
  down.position = {100, 50};
  Frame({down});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Copied from the press, so it carries the same finger number and continues that touch.
  InputEvent move = down;
  move.type = T::TouchMove;
  move.position = {130, 50};
  Frame({move});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // From x = 100 to x = 130; the mouse position follows the finger.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 0));
  EXPECT_EQ(Input::mousePosition(), Vector2(130, 50));
  InputEvent up = move;
  up.type = T::TouchUp;
  Frame({up});
  // The lifted finger is still listed for this one frame, as Ended, so that code polling touches
  // can see the release.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame({});
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, TypedTextCollectsForOneFrame) {
  InputEvent text{};
  text.type = T::Text;
  text.text = "gor";
  // Backspace and Return add their control characters to the typed text, in the order of the
  // events.
  Frame({text, Key(KeyCode::Backspace, true), Key(KeyCode::Return, true)});
  EXPECT_EQ(Input::inputString(), "gor\b\n");
  Frame({});
  EXPECT_EQ(Input::inputString(), "");
}

// Gives each test an empty settings folder of its own and removes it afterwards.
class InputMapStore : public InputFixture {
 protected:
  InputMapStore() {
    // The process id keeps test programs running side by side out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("gorsan_inputmap_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left behind.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SettingsStore::SetFolder(dir.string());
  }
  ~InputMapStore() override {
    SettingsStore::Unload();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(InputMapStore, ReboundKeysSurviveASaveAndLoad) {
  ASSERT_TRUE(InputMap::Rebind("Jump", 0, KeyCode::J));
  InputMap::Save();
  // With the live bindings back at their defaults, J can only return through Load.
  InputMap::Reset();
  SettingsStore::Unload();
  ASSERT_TRUE(InputMap::Load());
  Frame({Key(KeyCode::J, true)});
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  // The expected list is the defaults with one change. Index 0 in Rebind means the first binding
  // named Jump, hence the break after the first match.
  EXPECT_EQ(InputMap::bindings(), [] {
    auto d = InputMap::Defaults();
    for (auto& b : d)
      if (b.name == "Jump") {
        b.positive = KeyCode::J;
        break;
      }
    return d;
  }());
}

TEST_F(InputMapStore, ABrokenSavedBindingKeepsTheDefaultsAndTheStore) {
  InputMap::Save();
  // The line has the right 14 fields, but the eighth must be a number and is "x".
  SettingsStore::SetString("Input.3", "Mouse X|mouse|None|None|None|None|0|x|0|0|0|0|LeftX|-1");
  EXPECT_FALSE(InputMap::Load());
  EXPECT_TRUE(log.Contains("[InputMap] Input.3: \"x\" is not a number"));
  EXPECT_EQ(InputMap::bindings(), InputMap::Defaults());
  // A failed load leaves the saved text as it was and does not write a default over it.
  EXPECT_EQ(SettingsStore::GetString("Input.3"), "Mouse X|mouse|None|None|None|None|0|x|0|0|0|0|LeftX|-1");
}

TEST_F(InputMapStore, SavedBindingsLoadLineByLine) {
  const auto defaults = InputMap::Defaults();
  int jump = -1, other = -1;
  for (int i = 0; i < int(defaults.size()); ++i) {
    // A name can have several bindings, so the first index is kept; that is the one Rebind changes
    // with index 0.
    if (defaults[size_t(i)].name == "Jump" && jump < 0) jump = i;
    if (defaults[size_t(i)].name == "Fire1" && other < 0) other = i;
  }
  ASSERT_GE(jump, 0);
  ASSERT_GE(other, 0);
  // Each binding is saved under "Input." and its position in the list, so this key holds the Fire1
  // line.
  const std::string broken = "Input." + std::to_string(other);
  struct Case {
    const char* name;
    // Runs between Save and Load and damages one stored value.
    std::function<void()> spoil;
    const char* said;
    // True when a single line is bad, as only that binding falls back to its default. A bad count
    // makes the whole saved set unusable, so Jump returns to its default key too.
    bool keepsRebind;  // the rebound Jump key survives
  };
  // The count must be stored as a whole number from 1 to 1024, so the text "28" is refused
  // although it reads as a number.
  const Case cases[] = {
      {"count 0", [] { SettingsStore::SetInt("Input.Count", 0); }, "Input.Count is 0, not a count", false},
      {"count -3", [] { SettingsStore::SetInt("Input.Count", -3); }, "Input.Count is -3, not a count", false},
      {"count text", [] { SettingsStore::SetString("Input.Count", "28"); }, "Input.Count is \"28\", not a count", false},
      {"count huge", [] { SettingsStore::SetInt("Input.Count", 1 << 30); }, "not a count of bindings from 1 to 1024", false},
      {"line missing", [&] { SettingsStore::DeleteKey(broken); }, ": missing; using its default binding (Fire1)", true},
      {"line a number", [&] { SettingsStore::SetInt(broken, 7); }, ": not a text but 7; using its default binding", true},
      {"line garbage", [&] { SettingsStore::SetString(broken, "\x01\x02"); }, "expected 14 fields", true},
      {"line unknown key", [&] { SettingsStore::SetString(broken, "Fire1|keys|None|Nope|None|None|1|1|0|0|0|0|LeftX|-1"); },
       "unknown key name \"Nope\"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting over and saving again repairs the store that the previous case spoiled.
    InputMap::Reset();
    ASSERT_TRUE(InputMap::Rebind("Jump", 0, KeyCode::J));
    InputMap::Save();
    c.spoil();
    // Messages of earlier cases must not satisfy the check below.
    log.Clear();
    // False means that something was wrong, not that nothing was loaded: the single-line cases
    // still bring back J.
    EXPECT_FALSE(InputMap::Load());
    EXPECT_TRUE(log.Contains(c.said)) << (log.lines.empty() ? "" : log.lines[0].text);
    const auto& now = InputMap::bindings();
    // Whatever was spoiled, the list stays complete, so positions still match the defaults.
    ASSERT_EQ(now.size(), defaults.size());
    EXPECT_EQ(now[size_t(other)], defaults[size_t(other)]);
    EXPECT_EQ(now[size_t(jump)].positive, c.keepsRebind ? KeyCode::J : defaults[size_t(jump)].positive);
  }
}

TEST(InputBindingText, EveryDefaultBindingRoundTrips) {
  for (const auto& b : gorsan::DefaultBindings()) {
    InputBinding back;
    std::string error;
    // A field added to InputBinding has to be handled by both FormatBinding and ParseBinding, or
    // the comparison below fails for a default that uses it.
    ASSERT_TRUE(InputMap::ParseBinding(InputMap::FormatBinding(b), back, error)) << error;
    EXPECT_EQ(back, b) << b.name;
  }
}
