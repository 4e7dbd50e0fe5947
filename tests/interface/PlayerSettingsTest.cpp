// The player's settings beyond sound: values read back from the preferences (clamped, or dropped
// with a warning when this machine cannot honour them), the settings pages and their steppers,
// and that every row of every page can be reached with the arrows alone.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/resources/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/interface/SettingsPanel.h"
#include "game/services/PlayerSettings.h"
#include "game/services/QLocalization.h"
#include "tests/interface/InterfaceFixture.h"

namespace interface_test {
namespace {

using namespace engine;

// Checks the settings in two layers. The rules are called directly as static functions, with the
// display's sizes passed in, so they need no interface. The preference tests write raw keys into
// SettingsStore, run the loading functions and read back the static fields and the log. The page
// tests open the settings from the menu, press buttons by name through ui->OnButton, and compare
// the shown text, the live state and the stored value. All of this state is static, so a test sets
// the values it depends on before acting.
TEST(PlayerSettingsRules, AResolutionTheDisplayLacksFallsBackToTheNearestThatFits) {
  const std::vector<Resolution> modes = {{2560, 1440}, {1920, 1080}, {1600, 900}, {1280, 720}};
  struct Case {
    Resolution saved, expected;
    const char* why;
  } cases[] = {
      {{1600, 900}, {1600, 900}, "offered"},
      {{1920, 1200}, {1920, 1080}, "the largest that fits inside"},
      {{3840, 2160}, {2560, 1440}, "a bigger display is gone"},
      {{800, 600}, {1280, 720}, "smaller than any: the smallest offered"},
  };
  for (const Case& c : cases) {
    const Resolution got = PlayerSettings::ChooseResolution(c.saved, modes);
    EXPECT_EQ(got.width, c.expected.width) << c.why;
    EXPECT_EQ(got.height, c.expected.height) << c.why;
  }
  // With no sizes listed there is nothing to fall back to, so the saved size comes back as it is,
  // even an odd one such as 1234 x 567.
  const Resolution unknown = PlayerSettings::ChooseResolution({1234, 567}, {});
  EXPECT_EQ(unknown.width, 1234) << "nothing known of the display: kept";
}

TEST(PlayerSettingsRules, PlayCamerasFollowTheFieldOfViewAndHandFramedShotsKeepTheirs) {
  PlayerSettings::fieldOfView = 75.0f;
  // The expected numbers fit a shift measured from 60: a setting of 75 adds 15, so a 60 camera
  // becomes 75 and a 50 camera becomes 65. With "None" as the second argument the camera's own 55
  // comes back unshifted.
  EXPECT_FLOAT_EQ(PlayerSettings::PlayFieldOfView(60.0f, "Gorsan"), 75.0f);
  EXPECT_FLOAT_EQ(PlayerSettings::PlayFieldOfView(50.0f, "Gorsan"), 65.0f) << "bullet time stays narrower";
  EXPECT_FLOAT_EQ(PlayerSettings::PlayFieldOfView(55.0f, "None"), 55.0f) << "menus and cinematic shots";
  // The field of view is static and this test has no fixture, so it puts the setting back itself;
  // otherwise 75 would leak into later tests.
  PlayerSettings::Reset();
}

class PlayerPreferences : public InterfaceFixture {};

// The mouse speed comes with the saved globals, the field of view from the preferences: either
// way a value a hand-edited file put out of range is clamped, and the log says which.
TEST_F(PlayerPreferences, OutOfRangeValuesAreClampedWithAWarning) {
  struct Case {
    bool fieldOfView;
    float stored, expected;
    bool warned;
  } cases[] = {
      {false, 1.3f, 1.3f, false}, {false, 40.0f, 5.0f, true}, {false, -2.0f, 0.1f, true},
      {true, 75.0f, 75.0f, false}, {true, 10.0f, 50.0f, true}, {true, 179.0f, 100.0f, true},
  };
  for (const Case& c : cases) {
    // Cleared for each case, since a warning left from an earlier case would fail the next one
    // that expects none.
    log.Clear();
    // The two values arrive by different routes. Load reads the field of view from its key, but
    // clamps the mouse speed where it already stands, in GameData. So 40 becomes 5 and -2 becomes
    // 0.1, while a field of view of 10 becomes 50 and 179 becomes 100.
    if (c.fieldOfView) SettingsStore::SetFloat(PlayerSettings::kFieldOfViewKey, c.stored);
    else GameData::mouseSensitivity = c.stored;
    PlayerSettings::Load();
    EXPECT_FLOAT_EQ(c.fieldOfView ? PlayerSettings::fieldOfView : GameData::mouseSensitivity, c.expected) << c.stored;
    const std::string name = c.fieldOfView ? PlayerSettings::kFieldOfViewKey : "MouseSensitivity";
    // Compared with the expected flag, so a value in range must also stay silent.
    EXPECT_EQ(Logged("[PlayerSettings] " + name), c.warned) << name << " " << c.stored;
  }
}

TEST_F(PlayerPreferences, AWindowTheDisplayCannotGiveFallsBackAndSaysSo) {
  SettingsStore::SetInt(PlayerSettings::kWindowWidthKey, 2560);
  SettingsStore::SetInt(PlayerSettings::kWindowHeightKey, 1440);
  SettingsStore::SetString(PlayerSettings::kWindowModeKey, "FullScreen");
  // The saved 2560 x 1440 is larger than both sizes offered here, so the largest that fits, 1920 x
  // 1080, is taken. The full screen mode is still honoured: size and mode are judged separately.
  PlayerSettings::LoadWindow({{1920, 1080}, {1280, 720}});
  EXPECT_EQ(PlayerSettings::resolution.width, 1920);
  EXPECT_EQ(PlayerSettings::windowMode, WindowMode::FullScreen);
  EXPECT_TRUE(Logged("[PlayerSettings] The display has no 2560x1440 any more; using 1920x1080"));

  // Only the width is overwritten. The height key still holds 1440 from above, which is why the
  // warning speaks of 0x1440.
  SettingsStore::SetInt(PlayerSettings::kWindowWidthKey, 0);
  SettingsStore::SetString(PlayerSettings::kWindowModeKey, "Sideways");
  PlayerSettings::LoadWindow({{1920, 1080}});
  EXPECT_EQ(PlayerSettings::resolution.width, 1920) << "a broken size keeps the last good one";
  EXPECT_EQ(PlayerSettings::windowMode, WindowMode::FullScreen) << "an unknown mode changes nothing";
  EXPECT_TRUE(Logged("[PlayerSettings] Unknown window mode \"Sideways\""));
  EXPECT_TRUE(Logged("[PlayerSettings] The saved window size 0x1440 is not a size"));

  // Saved before the three modes: the old flag still counts.
  SettingsStore::DeleteKey(PlayerSettings::kWindowModeKey);
  // The mode in force is still FullScreen from the first load, so ending on Borderless proves that
  // the old flag was read and that 1 means borderless, not exclusive full screen.
  SettingsStore::SetInt(PlayerSettings::kOldFullscreenKey, 1);
  PlayerSettings::LoadWindow({});
  EXPECT_EQ(PlayerSettings::windowMode, WindowMode::Borderless);
}

TEST_F(PlayerPreferences, AKnownLanguageIsAppliedAtStartAndAnUnknownOneIsIgnored) {
  SettingsStore::SetString(PlayerSettings::kLanguageKey, "Klingon");
  PlayerSettings::Load();
  // Loading and applying are separate steps, and the language in use is checked only after both
  // have run.
  PlayerSettings::ApplyLanguage();
  EXPECT_EQ(QLocalization::language(), "English (US)");
  EXPECT_TRUE(Logged("[PlayerSettings] Unknown language \"Klingon\" in the preferences"));

  SettingsStore::SetString(PlayerSettings::kLanguageKey, "English (US) Vendimart");
  PlayerSettings::Load();
  PlayerSettings::ApplyLanguage();
  EXPECT_EQ(QLocalization::language(), "English (US) Vendimart");
}

// Opens the settings screen from the menu before each test. Its helpers look things up by path
// below the settings window, so they depend on the names of the pages, rows and buttons.
class SettingsPages : public InterfaceFixture {
 protected:
  void SetUp() override {
    Build("Menu");
    Seconds(0.1f);
    panel = ui->settingsPanel->GetComponent<SettingsPanel>();
    ui->OnButton("SettingsButton");
    // The panel appears only after the menu's 1.5 s camera move, so this waits a little longer.
    Seconds(1.7f);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to press
    // buttons on a panel that did not open.
    ASSERT_TRUE(Visible("SettingsPanel"));
  }
  Transform* Window() { return panel->settingsWindow->transform(); }
  // Reads the page's own active flag. The name must be that of an existing page, because the
  // result of Find is used unchecked.
  bool PageShown(const char* page) { return Window()->Find(std::string(page) + "Page")->gameObject()->activeSelf(); }
  // A missing stepper gives "(none)", so a wrong name shows up as a readable mismatch in the
  // comparison.
  std::string Value(const char* page, const char* stepper) {
    Transform* t = Window()->Find(std::string(page) + "Page/" + stepper + "/Value");
    return t ? t->gameObject()->GetComponent<Text>()->text : "(none)";
  }
  // A path that is not found counts as not chosen.
  bool Chosen(const char* path) {
    Transform* t = Window()->Find(path);
    return t && t->Find("Selected")->gameObject()->activeSelf();
  }
  SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPages, TabsShowOnePageAtATime) {
  EXPECT_TRUE(PageShown("General"));
  // General comes last because it is the page already open at the start: this way it is also seen
  // coming back after being hidden.
  for (const char* page : {"Video", "Audio", "General"}) {
    ui->OnButton(std::string(page) + "TabButton");
    // One side is made a std::string so that the text is compared and not the two pointers.
    for (const char* other : {"General", "Video", "Audio"}) EXPECT_EQ(PageShown(other), std::string(other) == page) << page;
    EXPECT_TRUE(Chosen((std::string("Tabs/") + page + "TabButton").c_str())) << page;
  }
}

TEST_F(SettingsPages, SteppersChangeTheSettingWithinItsRangeAndSaveIt) {
  GameData::mouseSensitivity = 1.0f;
  // The speed was set behind the panel's back, so the panel has to refresh its text before the
  // first check.
  panel->ResetPanel();
  EXPECT_EQ(Value("General", "MouseSensitivity"), "1.0");
  ui->OnButton("MouseSensitivityUpButton");
  EXPECT_FLOAT_EQ(GameData::mouseSensitivity, 1.1f);
  EXPECT_EQ(Value("General", "MouseSensitivity"), "1.1");
  // The press itself must have saved: nothing else here asks for it. The preferences are one text
  // of names and values, searched for the pair.
  EXPECT_NE(SettingsStore::GetString("Preferences").find("MouseSensitivity 1.1"), std::string::npos);
  GameData::mouseSensitivity = PlayerSettings::kMaxSensitivity;
  ui->OnButton("MouseSensitivityUpButton");
  EXPECT_FLOAT_EQ(GameData::mouseSensitivity, PlayerSettings::kMaxSensitivity);

  for (int i = 0; i < 3; ++i) ui->OnButton("FieldOfViewUpButton");
  EXPECT_FLOAT_EQ(PlayerSettings::fieldOfView, 75.0f);
  // Many presses in a row must stop at the minimum of 50 and not run past it.
  for (int i = 0; i < 20; ++i) ui->OnButton("FieldOfViewDownButton");
  EXPECT_FLOAT_EQ(PlayerSettings::fieldOfView, PlayerSettings::kMinFieldOfView);
  EXPECT_EQ(Value("General", "FieldOfView"), "50");

  ui->OnButton("InvertMouseOnButton");
  EXPECT_TRUE(GameData::invertMouse);
  EXPECT_NE(SettingsStore::GetString("Preferences").find("InvertMouse true"), std::string::npos);
  // The field of view has a key of its own, outside the preferences text. The default of -1 can
  // never be a valid setting, so a key that was not written fails the check.
  EXPECT_EQ(SettingsStore::GetFloat(PlayerSettings::kFieldOfViewKey, -1), 50.0f);
}

TEST_F(SettingsPages, ResolutionAndWindowModeWalkTheDisplaysSizesAndAreSaved) {
  // Sizes are listed largest first, and Up moves towards the larger: from 1280 x 720 to 1600 x
  // 900, then 1920 x 1080, where the third press has nowhere left to go.
  Screen::resolutions = {{1920, 1080}, {1600, 900}, {1280, 720}};
  PlayerSettings::resolution = {1280, 720};
  ui->OnButton("VideoTabButton");
  ui->OnButton("ResolutionUpButton");
  EXPECT_EQ(Value("Video", "Resolution"), "1600 x 900");
  ui->OnButton("ResolutionUpButton");
  ui->OnButton("ResolutionUpButton");
  EXPECT_EQ(PlayerSettings::resolution.width, 1920) << "the largest stays the largest";
  EXPECT_EQ(Screen::width, 1920);
  EXPECT_EQ(SettingsStore::GetInt(PlayerSettings::kWindowWidthKey, -1), 1920);

  ui->OnButton("BorderlessButton");
  EXPECT_EQ(Screen::windowMode, WindowMode::Borderless);
  // Borderless counts as full screen for code that reads only this flag.
  EXPECT_TRUE(Screen::fullScreen);
  EXPECT_TRUE(Chosen("VideoPage/WindowMode/BorderlessButton"));
  EXPECT_FALSE(Chosen("VideoPage/WindowMode/WindowedButton"));
  EXPECT_EQ(SettingsStore::GetString(PlayerSettings::kWindowModeKey), "Borderless");
  ui->OnButton("VSyncOffButton");
  EXPECT_FALSE(Screen::vSync);
  EXPECT_EQ(SettingsStore::GetInt(PlayerSettings::kVSyncKey, -1), 0);
}

TEST_F(SettingsPages, ALanguageIsAppliedToTheStandingInterfaceAtOnce) {
  // The credits are not opened in this test, so a change in their text shows that a new language
  // reaches panels other than the one in use.
  Transform* body = ui->creditsPanel->transform()->Find("Body");
  const std::string before = body->gameObject()->GetComponent<Text>()->text;
  ui->OnButton("LanguageUpButton");
  EXPECT_EQ(QLocalization::language(), "English (US) Tamso");
  EXPECT_EQ(Value("General", "Language"), "English (US) Tamso");
  EXPECT_NE(body->gameObject()->GetComponent<Text>()->text, before) << "the credits name the branding";
  EXPECT_EQ(body->gameObject()->GetComponent<Text>()->text, QLocalization::Get("CreditsBodyText"));
  EXPECT_EQ(SettingsStore::GetString(PlayerSettings::kLanguageKey), "English (US) Tamso");
  // One press above and three here return to the start, so the list has four languages.
  for (int i = 0; i < 3; ++i) ui->OnButton("LanguageUpButton");
  EXPECT_EQ(QLocalization::language(), "English (US)") << "the list wraps round";
  EXPECT_EQ(body->gameObject()->GetComponent<Text>()->text, before);
}

// The option row's icons show the state a press changes, a frame after it changed.
TEST_F(SettingsPages, TheOptionIconsFollowTheSettings) {
  // Gives the name of the sprite on a button's icon, or "(none)" when the button, its image or the
  // sprite is missing.
  auto icon = [&](const char* button) {
    Transform* t = ui->optionsPanel->transform()->Find(std::string("OptionsButtons/") + button + "/Icon");
    auto* img = t ? t->gameObject()->GetComponent<Image>() : nullptr;
    return img && img->sprite ? img->sprite->name : std::string("(none)");
  };
  ui->optionsPanel->SetActive(true);
  Data::muteAllSound = false;
  Data::music = Data::sfx = true;
  Screen::fullScreen = false;
  Data::quality = "Simple";
  Step(1);
  EXPECT_EQ(icon("AudioToggleButton"), "Options/SoundOn");
  // This icon names the mode a press would switch to: a windowed game shows Fullscreen, and after
  // the press Windowed. The sound and quality icons name the current state instead.
  EXPECT_EQ(icon("FullscreenToggleButton"), "Options/Fullscreen");
  EXPECT_EQ(icon("EffectsQualityToggleButton"), "Options/QualityMedium");
  ui->OnButton("AudioToggleButton");
  ui->OnButton("FullscreenToggleButton");
  ui->OnButton("EffectsQualityToggleButton");
  Step(1);
  EXPECT_EQ(icon("AudioToggleButton"), "Options/SoundOff");
  EXPECT_EQ(icon("FullscreenToggleButton"), "Options/Windowed");
  EXPECT_EQ(icon("EffectsQualityToggleButton"), "Options/QualityHigh");
  const std::string saved = SettingsStore::GetString("Preferences");
  for (const char* line : {"Music false", "Quality Fantastic"})
    EXPECT_NE(saved.find(line), std::string::npos) << "the row's presses are saved too: " << line << " in " << saved;
  // The icon still shows High from Fantastic, so keeping it means the unknown name was passed over
  // and not mapped to some default.
  Data::quality = "Ultra";
  Step(1);
  EXPECT_EQ(icon("EffectsQualityToggleButton"), "Options/QualityHigh") << "an unknown quality leaves the icon";
}

// Arrows (keys, d-pad or stick) move between neighbours: from the back button every button of
// the open page and every tab must be reachable, or a row is lost to keyboard and pad players.
TEST_F(SettingsPages, EveryButtonOfEveryPageIsReachableWithTheArrows) {
  // Each page is paired with the start of the button names in its bottom row. A prefix is enough,
  // as it does not matter which button of the row Up lands on.
  const std::pair<const char*, const char*> pages[] = {
      {"General", "FieldOfView"}, {"Video", "Quality"}, {"Audio", "SoundVolume"}};
  for (const auto& [page, bottomRow] : pages) {
    ui->OnButton(std::string(page) + "TabButton");
    Selectable* above = panel->settingsBackButton->GetComponent<Button>()->FindSelectableOnUp();
    ASSERT_NE(above, nullptr) << page;
    EXPECT_TRUE(above->gameObject()->name.starts_with(bottomRow)) << page << ": up from Back reaches " << above->gameObject()->name;
    std::vector<Button*> all;
    panel->gameObject()->GetComponentsInChildren(all);
    // `wanted` holds the buttons that must be reachable, `seen` what the walk from Back reaches.
    // Buttons that are not interactable are not asked for.
    std::set<Selectable*> wanted, seen;
    for (Button* b : all)
      if (b->interactable()) wanted.insert(b);
    std::vector<Selectable*> todo = {panel->settingsBackButton->GetComponent<Button>()};
    while (!todo.empty()) {
      Selectable* s = todo.back();
      todo.pop_back();
      // A null neighbour means nothing lies in that direction. Skipping what was already seen is
      // what ends the walk, because neighbours lead back to each other.
      if (!s || !seen.insert(s).second) continue;
      for (Selectable* next : {s->FindSelectableOnUp(), s->FindSelectableOnDown(), s->FindSelectableOnLeft(),
                               s->FindSelectableOnRight()})
        todo.push_back(next);
    }
    // Does not stop at the first failure, so each lost button is named in one run.
    for (Selectable* s : wanted) EXPECT_TRUE(seen.count(s)) << page << ": " << s->gameObject()->name << " cannot be reached";
  }
}

}  // namespace
}  // namespace interface_test
