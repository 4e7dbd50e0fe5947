/*
 * Checks the road between the globals text and the static fields of Data and GameData. InitData
 * parses the shipped texts with an optional edit, after which the statics hold the values;
 * CopyFromDataToGlobals takes changed statics back into the dictionary. A value must have the type
 * its field expects, and keeps it on the way back.
 */
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "tests/startup/StartUpFixture.h"

using namespace gorsan;

namespace {

class DataCopy : public gorsan_test::GameFixture {};

TEST_F(DataCopy, ShippedGlobalsHoldEveryKeyAndFloatsReadAsFloats) {
  ASSERT_NO_THROW(InitData());
  EXPECT_FALSE(Data::saveList.empty());
  EXPECT_EQ(Data::saveList.front(), "VersionNumber");
  EXPECT_FLOAT_EQ(Data::musicVolume, 0.8f);
  DicDictionary* misc = Data::SharedDict("Misc");
  ASSERT_NE(misc, nullptr);
  EXPECT_NO_THROW((*misc)["MusicPauseVolume"].f());
  EXPECT_NO_THROW((*misc)["MusicVolume"].f());
  ASSERT_NE(Data::SharedDict("SoundSet"), nullptr);
  EXPECT_TRUE(Data::SharedDict("SoundSet")->Has("Default"));
  EXPECT_EQ(GameData::Globals, Data::Globals);  // the same dictionary object
}

// The edit is appended after the shipped text, so these cases rely on a later line for a key
// replacing the earlier one.
TEST_F(DataCopy, MuteAllSoundFollowsBothSwitches) {
  struct Case {
    const char* edit;
    bool muted;
  } cases[] = {{"SFX false\nMusic false", true}, {"SFX false\nMusic true", false},
               {"SFX true\nMusic false", false}};
  for (const auto& c : cases) {
    InitData(c.edit);
    EXPECT_EQ(Data::muteAllSound, c.muted) << c.edit;
  }
}

// InitData has filled the list once already, so a copy that appended would give four items instead
// of two.
TEST_F(DataCopy, BoughtItemsAreNotDoubledByASecondCopy) {
  InitData("BoughtShopItems [ShopItem1, ShopItem12]");
  Data::CopyFromGlobalsToData();
  EXPECT_EQ(GameData::boughtShopItems, (std::vector<std::string>{"ShopItem1", "ShopItem12"}));
  Data::CopyFromDataToGlobals();
  EXPECT_EQ(Data::Globals->At("BoughtShopItems").l().size(), 2u);
}

// 1.5 is no int for Cash, and 1 without a decimal point is an int, which the float SFXVolume
// refuses.
TEST_F(DataCopy, MissingOrMistypedKeysNameTheKey) {
  struct Case {
    const char* edit;
    const char* fragment;
  } cases[] = {{"Cash 1.5", "\"Cash\""}, {"SFXVolume 1", "\"SFXVolume\""}};
  for (const auto& c : cases) {
    try {
      InitData(c.edit);
      ADD_FAILURE() << c.edit;
    } catch (const DataTextError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
}

TEST_F(DataCopy, CopyBackKeepsBasePathOutAndTypesIntact) {
  InitData();
  Data::basePath = "/somewhere/";
  GameData::cash = 1234;
  Data::sfxVolume = 0.25f;
  Data::CopyFromDataToGlobals();
  EXPECT_FALSE(Data::Globals->Has("BasePath"));
  EXPECT_EQ(Data::Globals->At("Cash").i(), 1234);
  EXPECT_FLOAT_EQ(Data::Globals->At("SFXVolume").f(), 0.25f);
}

}  // namespace
