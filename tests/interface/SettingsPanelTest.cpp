// The settings screen: the volume step a stored volume selects (in single precision), presses
// that take effect and land in the preferences, and the choices read back at start.
#include <string>

#include "engine/resources/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/data/Data.h"
#include "game/data/UserData.h"
#include "game/interface/SettingsPanel.h"
#include "game/interface/VolumeSteps.h"
#include "tests/interface/InterfaceFixture.h"

namespace interface_test {
namespace {

using namespace engine;

// Checks the rule that turns a volume into one of eleven steps, then the panel that uses it. The
// panel tests put values into the static Data fields or press buttons by name, then look at which
// button has its Selected mark and at what SettingsStore holds. Below 0 and above 1 the volume is
// held to steps 0 and 10, and between steps it is cut down, so 0.75 gives 7. Reading back takes
// two calls in order: UserData::Load, then SettingsPanel::LoadPreferences.
TEST(VolumeSteps, EachStoredStepSelectsItsOwnButton) {
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(VolumeStep(StepVolume(k)), k) << k;
  EXPECT_EQ(VolumeStep(0.7f), 7) << "a double product would truncate 0.7f to 6";
  EXPECT_EQ(VolumeStep(0.75f), 7);
  EXPECT_EQ(VolumeStep(-0.2f), 0);
  EXPECT_EQ(VolumeStep(3.0f), 10);
}

class Settings : public InterfaceFixture {
 protected:
  // Builds the menu but leaves the settings closed, so a test can still change Data before the
  // panel opens and marks its choices.
  void SetUp() override {
    Build("Menu");
    Seconds(0.1f);
    panel = ui->settingsPanel ? ui->settingsPanel->GetComponent<SettingsPanel>() : nullptr;
    ASSERT_NE(panel, nullptr);
  }
  // Looks for the button in each group in turn. An unknown name is reported as a failure, as the
  // plain false returned would otherwise satisfy a check that a button is not chosen.
  bool Chosen(const std::string& name) {
    Transform* t = panel->gameObject()->transform();
    for (const char* group : {"AudioPage/Music", "AudioPage/MusicVolume", "AudioPage/Sound", "AudioPage/SoundVolume",
                              "VideoPage/WindowMode", "VideoPage/Quality"})
      if (Transform* b = t->Find(std::string("SettingsWindow/") + group + "/" + name))
        return b->Find("Selected")->gameObject()->activeSelf();
    ADD_FAILURE() << "no button " << name;
    return false;
  }
  // The menu moves to the panel after its 1.5 s camera move.
  void OpenSettings() {
    ui->OnButton("SettingsButton");
    Seconds(1.7f);
  }
  SettingsPanel* panel = nullptr;
};

TEST_F(Settings, OpeningShowsTheStoredChoicesOnlyOnePerGroup) {
  Data::musicVolume = 0.7f;
  Data::sfxVolume = 0.2f;
  Data::music = false;
  Data::quality = "Fantastic";
  OpenSettings();
  ASSERT_TRUE(Visible("SettingsPanel"));
  // Goes through all eleven steps of both groups, so a second mark left on another button is
  // caught as well as a missing one.
  for (int k = 0; k <= 10; ++k) {
    EXPECT_EQ(Chosen("MusicVolume" + std::to_string(k) + "Button"), k == 7) << k;
    EXPECT_EQ(Chosen("SoundVolume" + std::to_string(k) + "Button"), k == 2) << k;
  }
  EXPECT_TRUE(Chosen("MusicOffButton"));
  EXPECT_FALSE(Chosen("MusicOnButton"));
  EXPECT_TRUE(Chosen("QualityHighButton"));
  EXPECT_FALSE(Chosen("QualityMediumButton"));
}

TEST_F(Settings, APressTakesEffectAndIsSavedWithThePreferences) {
  OpenSettings();
  ui->OnButton("MusicVolume3Button");
  EXPECT_FLOAT_EQ(Data::musicVolume, 0.3f);
  EXPECT_TRUE(Chosen("MusicVolume3Button"));
  EXPECT_FALSE(Chosen("MusicVolume10Button"));
  EXPECT_TRUE(Logged("MusicVolume received:3"));
  ui->OnButton("SoundOffButton");
  EXPECT_FALSE(Data::sfx);
  ui->OnButton("QualityLowButton");
  // The button names and the stored quality names differ: Low is stored as Fastest, High as
  // Fantastic.
  EXPECT_EQ(Data::quality, "Fastest");
  // Saved with the preferences, apart from the progress.
  const std::string saved = SettingsStore::GetString("Preferences");
  for (const char* line : {"MusicVolume 0.3", "SFX false", "Quality Fastest"})
    EXPECT_NE(saved.find(line), std::string::npos) << line << " in " << saved;
  // The progress has its own entry, "Save", and the quality must not end up there.
  EXPECT_EQ(SettingsStore::GetString("Save").find("Quality"), std::string::npos);

  // Read back at the next start.
  Data::musicVolume = 1.0f;
  // All three are moved away from the saved values first; otherwise the checks would pass without
  // anything being read.
  Data::sfx = true;
  Data::quality = "Simple";
  UserData::Load();
  SettingsPanel::LoadPreferences();
  EXPECT_FLOAT_EQ(Data::musicVolume, 0.3f);
  EXPECT_FALSE(Data::sfx);
  EXPECT_EQ(Data::quality, "Fastest");
}

TEST_F(Settings, AnUnknownButtonOrABrokenPreferenceChangesNothing) {
  OpenSettings();
  const float before = Data::musicVolume;
  // One past the last step, and sent straight to the panel, as no such button exists to press.
  panel->OnButton("MusicVolume11Button");
  EXPECT_FLOAT_EQ(Data::musicVolume, before);
  EXPECT_TRUE(Logged("[SettingsPanel] No settings button named \"MusicVolume11Button\""));
  Data::quality = "Ultra";  // as a hand-edited preferences file gives it
  // Checks the quality already held in Data and replaces a name it does not know, which is why no
  // stored text is needed here.
  SettingsPanel::LoadPreferences();
  EXPECT_EQ(Data::quality, "Simple");
  EXPECT_TRUE(Logged("[SettingsPanel] Unknown quality \"Ultra\" in the preferences; using Simple"));
}

}  // namespace
}  // namespace interface_test
