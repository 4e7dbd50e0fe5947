/*
 * Checks how translation tables are parsed, loaded, looked up and edited, how the branding picks a
 * table, and how labels follow a language change; the last test covers the visual quality options.
 * Parsing is tested on literal text, the rest on the tables under the content folder. Much of the
 * state is static (the dictionary, the label list, the branding, the quality and its hooks), so
 * tests that change the branding or the quality put them back at the end. Warnings are checked
 * through the captured log.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/services/Languages.h"
#include "game/services/Options.h"
#include "game/services/QLocalization.h"
#include "game/services/QLocalize.h"
#include "tests/support/GameWorld.h"

using namespace gorsan;

using namespace engine;

namespace {

class Localization : public gorsan_test::GameWorldFixture {
 protected:
  Localization() {
    // Without the environment variable the path is relative to the working directory, so the tests
    // must then run from the source root.
    const char* src = std::getenv("GORSAN_SOURCE_DIR");
    Resources::SetDataFolder(std::string(src ? src : ".") + "/content/data");
  }
  using Table = std::vector<std::pair<std::string, std::string>>;
  Table Parse(std::string_view text) {
    Table t;
    QLocalization::ParseTable(text, t);
    return t;
  }
};

}  // namespace

TEST_F(Localization, TableLinesSplitAtTheFirstSeparatorOnly) {
  // The separator is an equals sign with a space on both sides. "Title2=Hello" and "Bare" lack it
  // and are dropped without an entry, while the second " = " in the first line stays in the value.
  // The table holds a backslash followed by n, which becomes a real line break.
  EXPECT_EQ(Parse("Title = Hello = World\nTitle2=Hello\nLine = One\\nTwo\nBare\n"),
            (Table{{"Title", "Hello = World"}, {"Line", "One\nTwo"}}));
  // The split takes exactly one space from each side of the equals sign; the other spaces and the
  // carriage return stay in the key and the value.
  EXPECT_EQ(Parse(" Padded  =  x \r\n"), (Table{{" Padded ", " x \r"}}));  // nothing trimmed
}

TEST_F(Localization, TheFirstOfTwoIdenticalKeysWins) {
  EXPECT_EQ(Parse("Ok = First\nOk = Second\n"), (Table{{"Ok", "First"}}));
  EXPECT_TRUE(log.Contains("[Localization] Identical keys (Ok) found while loading localization"));
}

TEST_F(Localization, LookUpsBeforeLoadingAndMissingKeysReturnTheKey) {
  // Needs a state where no language has been loaded yet, so it comes before both set_language
  // calls.
  EXPECT_EQ(QLocalization::Get("PlayText"), "PlayText");
  EXPECT_TRUE(log.Contains("[Localization] Localization hasn't been loaded yet."));
  QLocalization::set_language("Klingon");
  EXPECT_TRUE(log.Contains("[Localization] Localization not found: Localization/Klingon"));
  EXPECT_FALSE(QLocalization::localizationLoaded);
  QLocalization::set_language("English (US)");
  EXPECT_EQ(QLocalization::Get("PlayText"), "Play");
  EXPECT_EQ(QLocalization::Get("NoSuchKey"), "NoSuchKey");
  EXPECT_TRUE(log.Contains("[Localization] Could not find the key NoSuchKey"));
}

TEST_F(Localization, SetKeepsAnEntryInPlaceAndAppendsNewOnes) {
  QLocalization::set_language("English (US)");
  auto before = QLocalization::dictionary;
  QLocalization::Set("LoadingText", "Hang on...");
  QLocalization::Set("BrandNewText", "New");
  // One Set call overwrites and the other appends, so the size grows by exactly one; the loop
  // below then shows that the old keys kept their order.
  ASSERT_EQ(QLocalization::dictionary.size(), before.size() + 1);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(QLocalization::dictionary[i].first, before[i].first);
  EXPECT_EQ(QLocalization::Get("LoadingText"), "Hang on...");
  EXPECT_EQ(QLocalization::dictionary.back(), (std::pair<std::string, std::string>{"BrandNewText", "New"}));
}

TEST_F(Localization, BrandingPicksTheTableAndUnknownBrandsFallBack) {
  struct Case {
    const char* branding;
    const char* language;
    bool warns;
  } cases[] = {{"None", "English (US)", false},
               {"Tamso", "English (US) Tamso", false},
               {"TamsoMobile", "English (US) TamsoMobile", false},
               {"Vendimart", "English (US) Vendimart", false},
               {"Acme", "English (US)", true}};
  for (const auto& c : cases) {
    // Cleared for each case, otherwise a message from an earlier branding could satisfy or spoil
    // the checks of this one.
    log.Clear();
    Data::branding = c.branding;
    Languages::Init();
    EXPECT_EQ(QLocalization::language(), c.language);
    EXPECT_TRUE(QLocalization::localizationLoaded) << c.language;
    EXPECT_EQ(log.Contains("[Languages] Unknown branding! Using language: English (US)."), c.warns);
    EXPECT_TRUE(log.Contains(std::string("[Languages] Language set to: ") + c.language));
    // Every shipped table reads without a duplicate or a broken line.
    EXPECT_FALSE(log.Contains("Identical keys"));
  }
  // The last case leaves "Acme" in this static field, which would reach whatever runs next.
  Data::branding = "None";
}

TEST_F(Localization, LocalizedTextsFollowALanguageChange) {
  QLocalization::set_language("English (US)");
  GameObject* go = GameObject::Create("Version");
  Text* text = go->AddComponent<Text>();
  auto* q = go->AddComponent<QLocalize>();
  q->Key = "VersionText";
  q->LoadKey();
  EXPECT_EQ(text->text, "Gorsan - version 1.0");
  GameObject* gone = GameObject::Create("Gone");
  gone->AddComponent<Text>();
  gone->AddComponent<QLocalize>()->Key = "PlayText";
  gone->GetComponent<QLocalize>()->LoadKey();
  // Destroyed after registering and before the language change, so the change has to cope with a
  // label whose object is gone.
  world->DestroyImmediate(gone);
  QLocalization::set_language("English (US) Vendimart");
  EXPECT_EQ(text->text, "Gorsan at Vendimart - version 1.0");
  // Registered once each; the destroyed one is forgotten, so labels do not pile up load after load.
  ASSERT_EQ(QLocalization::localizeObjects.size(), 1u);
  EXPECT_EQ(QLocalization::localizeObjects[0].get(), go);
}

TEST_F(Localization, WebQualityUsesTheWebLevelButLogsAndCullsByTheName) {
  std::vector<std::string> culled;
  Options::setCullingDistances = [&](const std::string& q) { culled.push_back(q); };
  bool effects = true;
  Options::setPostProcessingEffects = [&](bool on) { effects = on; };
  QualitySettings::Reset();
  Data::quality = "Simple";
  GameData::testWebGL = true;
  Options::SetVisuals();
  // The web flag only changes which quality level is applied: "Simple" selects "WebGLSimple",
  // while the log and the culling hook still get "Simple".
  EXPECT_EQ(QualitySettings::currentName(), "WebGLSimple");
  EXPECT_TRUE(log.Contains("[Options] SetVisuals quality: Simple"));
  EXPECT_EQ(culled, std::vector<std::string>{"Simple"});
  EXPECT_FALSE(effects);
  GameData::testWebGL = false;
  Data::quality = "Ultra";
  Options::SetVisuals();
  EXPECT_TRUE(log.Contains("Unknown quality setting!"));
  // An unknown name logs a message and leaves the level as it was, even though the web flag is now
  // off.
  EXPECT_EQ(QualitySettings::currentName(), "WebGLSimple");
  Data::quality = "Simple";
  // Both hooks capture locals of this test by reference and must be cleared before it returns.
  Options::setCullingDistances = nullptr;
  Options::setPostProcessingEffects = nullptr;
  QualitySettings::Reset();
}
