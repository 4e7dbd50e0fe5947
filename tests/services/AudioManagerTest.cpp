// The audio manager against a world with the null back end and test clips of known length.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsStore.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "tests/support/GameWorld.h"

using namespace gorsan;

using namespace engine;

namespace {

// Drives the audio manager with clips one second long, so a source's lifetime follows from its
// loop count. The fixture sets up the audio module, clip loader, data and an empty settings store,
// and makes the manager last. Tests play sounds, step the world so that time passes and destroyed
// objects go, and then look at the returned handles, which turn false once their source is gone.
// Data, GameData and SettingsStore are global, so tests set the values they depend on. The sound
// sets here are the ones the tests name.
constexpr const char* kSharedText = R"(
Misc_Begin
    MusicVolume 0.8
Misc_End
SoundSet_Begin
    Default [#MinDistance:5.0,#MaxDistance:50.0,#Volume:1.0]
    FireGun [#Volume:0.5,#Loop:2,#RolloffMode:Logarithmic,#MinDistance:2.0,#Pitch:1.2,#Spread:30.0,#Color:red]
    Aiming [#Loop:-1,#PanLevel:0.5,#DopplerLevel:0.0,#MaxDistance:80.0]
    Custom [#RolloffMode:Custom]
    Broken [#Volume:loud,#Pitch:2,#Loop:1.5,#MinDistance:3.0]
SoundSet_End
)";

// The stream is not checked, so a file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Shared setup for the tests below. The order in the constructor matters: the loader and data are
// in place before the manager is made, and the log is cleared after that, so a test sees only the
// lines it caused.
class AudioManagerTest : public gorsan_test::GameWorldFixture {
 protected:
  // Each path the loader was asked for, in order, including those that gave no clip.
  std::vector<std::string> requested;

  AudioManagerTest() {
    engine::WorldSetup setup;
    setup.audio = true;
    AddModules(setup);
    // One-second clips for every sound except those named "Missing...", named as the game's are.
    Resources::SetLoader<AudioClip>([this](const std::string& path) -> std::shared_ptr<AudioClip> {
      requested.push_back(path);
      if (path.find("Missing") != std::string::npos) return nullptr;
      // Cuts the path down to the clip's name: "Audio/SFX/Interface/Select_SFX" becomes
      // "Interface/Select_SFX". A bundle path such as "Audio/Interface/Select_SFX" has no SFX
      // folder and ends up with the same name.
      std::string name = path.substr(path.find('/') + 1);
      for (const char* folder : {"SFX/", "Music/"})
        if (name.rfind(folder, 0) == 0) name = name.substr(std::string(folder).size());
      // 1000 samples at 1000 a second in one channel last exactly one second.
      return std::make_shared<AudioClip>(name, 1000, 1, std::vector<int16_t>(1000, 100));
    });
    // The globals are the game's own file, while the shared data is the short text above, so the
    // tests know the exact values of each sound set.
    Data::Initialize(ReadFile(std::string(GORSAN_SOURCE_TREE) + "/content/data/Globals.txt"), kSharedText);
    store = std::filesystem::path(GORSAN_SERVICES_OUT) / "store";
    std::filesystem::create_directories(store);
    SettingsStore::SetFolder(store.string());
    // Settings saved on disk by an earlier test or run would otherwise carry over into this one.
    SettingsStore::DeleteAll();
    manager = std::make_unique<AudioManager>();
    log.Clear();
  }
  // Lets the manager go while the base fixture's world still exists.
  ~AudioManagerTest() override { manager.reset(); }

  // Each call makes a new object, owned by the world, so sounds from two calls never share a
  // carrier.
  GameObject* Carrier() { return world->CreateObject("Tank"); }

  std::filesystem::path store;
  std::unique_ptr<AudioManager> manager;
};

TEST_F(AudioManagerTest, TheListenerLivesOnGameAudioWhichSurvivesLoads) {
  ASSERT_TRUE(AudioManager::audioObject);
  EXPECT_EQ(AudioManager::audioObject->name, "GameAudio");
  EXPECT_TRUE(AudioManager::audioObject->dontDestroyOnLoad);
  EXPECT_NE(AudioManager::audioObject->GetComponent<AudioListener>(), nullptr);
  EXPECT_EQ(manager->pCleanLists, 60);
}

TEST_F(AudioManagerTest, SfxLoadsItsPathAndStopStopsTheNewestOnly) {
  auto older = manager->PlaySFX("Interface/Select");
  auto newer = manager->PlaySFX("Interface/Select", 0.5f);
  ASSERT_TRUE(older && newer);
  // The name is put between "Audio/SFX/" and "_SFX" to make the path.
  EXPECT_EQ(requested.front(), "Audio/SFX/Interface/Select_SFX");
  EXPECT_EQ(older->gameObject(), AudioManager::audioObject.get());
  EXPECT_EQ(older->priority, 10);
  EXPECT_FLOAT_EQ(older->minDistance, 50.0f);
  EXPECT_FLOAT_EQ(older->dopplerLevel, 0.0f);
  EXPECT_FLOAT_EQ(older->spatialBlend, 0.0f);
  EXPECT_TRUE(older->isPlaying());
  // Both sources have the same name, and a search by name gives the newer one.
  EXPECT_EQ(manager->GetSFX("Interface/Select").get(), newer.get());

  manager->StopSFX("Interface/Select");
  // A stopped source is destroyed only at the end of the frame, so the handle stays true until
  // this step.
  Step();
  EXPECT_FALSE(newer);
  EXPECT_TRUE(older);
  EXPECT_EQ(manager->effectsAudioSources.size(), 1u);
}

TEST_F(AudioManagerTest, StopAndFindMatchTheLastPartOfTheNameToo) {
  // The jetpack stops its thrust loop as "JetPackThrust".
  auto thrust = manager->PlaySFX("Effects/JetPackThrust", 1.0f, -1);
  // The sound was started as "Effects/JetPackThrust". The part after the last slash is enough to
  // find it.
  EXPECT_EQ(manager->GetSFX("JetPackThrust").get(), thrust.get());
  manager->StopSFX("JetPackThrust");
  Step();
  EXPECT_FALSE(thrust);
  // ...but never a different name that merely ends the same way.
  auto select = manager->PlaySFX("Interface/Select");
  EXPECT_FALSE(manager->GetSFX("lect"));
}

TEST_F(AudioManagerTest, LoopCountDecidesWhenTheSourceGoes) {
  // loop counts the repeats after the first play. With a one-second clip, 0 ends after 1 second
  // and 2 after 3 seconds, while -1 goes on until stopped. Each case looks a tenth of a second
  // before and after the expected end.
  struct Case {
    int loop;
    bool loopFlag;
    float aliveAt, goneAt;  // seconds; goneAt < 0: never
  } cases[] = {{0, false, 0.9f, 1.1f}, {2, true, 2.9f, 3.1f}, {-1, true, 10.0f, -1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loop);
    auto s = manager->PlaySFX("Weapons/M4Fire", 1.0f, c.loop);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->loop, c.loopFlag);
    // The world's clock runs on from case to case, so times are taken from the start of this
    // sound.
    const double start = Time::timeExact;
    // Runs the world up to t seconds after the start; a second call goes on from where the first
    // left off. The small allowance keeps rounding in the summed steps from causing one step too
    // many.
    auto runTo = [&](float t) {
      while (Time::timeExact - start < t - 1e-3) Step(1, 0.05f);
    };
    runTo(c.aliveAt);
    EXPECT_TRUE(s);
    // s is tested again because a failed EXPECT does not stop the test, and the next line reads
    // through the handle.
    if (c.loopFlag && s) {
      EXPECT_TRUE(s->isPlaying());  // a looping clip is still heard after its own length
    }
    if (c.goneAt > 0) {
      runTo(c.goneAt);
      EXPECT_FALSE(s);
    }
    // The endless sound of the last case would never go by itself.
    manager->StopAllAudio();
    Step();
  }
}

TEST_F(AudioManagerTest, NewSourcesTakeTheMuteFlagsOfTheSettings) {
  // Each kind follows its own switch, and muteAll mutes both even when the two switches are on, as
  // in the last row.
  struct Case {
    bool sfx, music, muteAll, effectMuted, musicMuted;
  } cases[] = {
      {true, true, false, false, false},
      {false, true, false, true, false},
      {true, false, false, false, true},
      {true, true, true, true, true},
  };
  for (const Case& c : cases) {
    Data::sfx = c.sfx;
    Data::music = c.music;
    Data::muteAllSound = c.muteAll;
    auto fx = manager->PlaySFX("Interface/Select");
    auto fx3d = manager->PlaySFX3D("Weapons/M4Fire", Carrier(), "FireGun");
    auto tune = manager->PlayMusic("GameMusic", 1.0f, -1);
    EXPECT_EQ(fx->mute, c.effectMuted);
    EXPECT_EQ(fx3d->mute, c.effectMuted);
    EXPECT_EQ(tune->mute, c.musicMuted);
  }
  // Switching sound on again does not reach a source made while muted, MuteSFX(false) does.
  Data::sfx = false;
  // The mute flag is taken from the setting at the moment the source is made.
  auto silent = manager->PlaySFX("Interface/Select", 1.0f, -1);
  Data::sfx = true;
  EXPECT_TRUE(silent->mute);
  manager->MuteSFX(false);
  EXPECT_FALSE(silent->mute);
  manager->MuteAllAudio(true);
  EXPECT_TRUE(silent->mute);
  EXPECT_TRUE(manager->GetMusic("GameMusic")->mute);
}

TEST_F(AudioManagerTest, VolumesByNameAreScaledByTheSettingAllVolumesAreNot) {
  Data::musicVolume = 0.8f;
  Data::sfxVolume = 0.5f;
  auto first = manager->PlayMusic("GameMusic", 1.0f, -1);
  auto second = manager->PlayMusic("GameMusic", 1.0f, -1);
  auto menu = manager->PlayMusic("MainTheme", 0.5f, -1);
  // The volume asked for is multiplied by the setting when the source is made: 1.0 gives 0.8, and
  // the menu's 0.5 gives 0.4.
  EXPECT_FLOAT_EQ(first->volume, 0.8f);
  EXPECT_FLOAT_EQ(menu->volume, 0.4f);
  EXPECT_EQ(first->priority, 1);

  manager->SetMusicVolume("GameMusic", 0.5f);
  // Setting a volume by name scales it in the same way: 0.5 times 0.8 is 0.4.
  EXPECT_FLOAT_EQ(second->volume, 0.4f);
  EXPECT_FLOAT_EQ(first->volume, 0.8f);  // only the newest match

  // Here the value is used as it is, whatever the name: 0.3 stays 0.3 and does not become 0.24.
  manager->SetAllMusicVolume(0.3f);
  for (auto* s : {first.get(), second.get(), menu.get()}) EXPECT_FLOAT_EQ(s->volume, 0.3f);

  auto click = manager->PlaySFX("Interface/Select", 0.8f, -1);
  EXPECT_FLOAT_EQ(click->volume, 0.4f);
  manager->SetSFXVolume("Interface/Select", 1.0f);
  // The effects have their own setting of 0.5, so 1.0 by name gives 0.5, while the 0.9 below
  // reaches the source unscaled.
  EXPECT_FLOAT_EQ(click->volume, 0.5f);
  manager->SetAllSFXVolume(0.9f);
  EXPECT_FLOAT_EQ(click->volume, 0.9f);
}

TEST_F(AudioManagerTest, MusicGoesOnGameAudioOrTheGivenObject) {
  GameObject* radio = Carrier();
  // An object as the second argument makes the music play from that object instead of from
  // GameAudio.
  auto onRadio = manager->PlayMusic("Results", radio);
  auto onAudio = manager->PlayMusic("EndGame");
  EXPECT_EQ(onRadio->gameObject(), radio);
  EXPECT_EQ(onAudio->gameObject(), AudioManager::audioObject.get());
  EXPECT_FALSE(onAudio->loop);
  world->Destroy(radio);
  Step();
  EXPECT_FALSE(onRadio);  // music bound to an object dies with it
}

TEST_F(AudioManagerTest, PositionalDefaultsAndSoundSets) {
  Data::sfxVolume = 0.8f;
  GameObject* tank = Carrier();
  auto plain = manager->PlaySFX3D("Weapons/TankShot", tank, "Default");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->gameObject(), tank);
  EXPECT_EQ(plain->priority, 10);
  // The set's volume is multiplied by the setting: 1.0 times 0.8 here, and 0.5 times 0.8 = 0.4 for
  // the gun below.
  EXPECT_FLOAT_EQ(plain->volume, 0.8f);
  EXPECT_FLOAT_EQ(plain->pitch, 1.0f);
  EXPECT_FLOAT_EQ(plain->dopplerLevel, 1.0f);
  EXPECT_EQ(plain->rolloffMode, AudioRolloffMode::Linear);
  EXPECT_FLOAT_EQ(plain->minDistance, 5.0f);
  EXPECT_FLOAT_EQ(plain->maxDistance, 50.0f);
  EXPECT_FLOAT_EQ(plain->spatialBlend, 1.0f);
  EXPECT_FLOAT_EQ(plain->spread, 0.0f);
  EXPECT_FALSE(plain->loop);

  // This set also has a Color key, which does not keep the other keys from being applied.
  auto gun = manager->PlaySFX3D("Weapons/M4Fire", tank, "FireGun");
  EXPECT_FLOAT_EQ(gun->volume, 0.4f);
  EXPECT_TRUE(gun->loop);  // "Loop" 2
  EXPECT_EQ(gun->rolloffMode, AudioRolloffMode::Logarithmic);
  EXPECT_FLOAT_EQ(gun->minDistance, 2.0f);
  EXPECT_FLOAT_EQ(gun->pitch, 1.2f);
  EXPECT_FLOAT_EQ(gun->spread, 30.0f);

  auto aim = manager->PlaySFX3D("Weapons/Aim", tank, "Aiming");
  // The set's PanLevel becomes the source's spatialBlend.
  EXPECT_FLOAT_EQ(aim->spatialBlend, 0.5f);
  EXPECT_FLOAT_EQ(aim->dopplerLevel, 0.0f);
  EXPECT_FLOAT_EQ(aim->maxDistance, 80.0f);

  auto custom = manager->PlaySFX3D("Weapons/Aim", tank, "Custom");
  // A Custom rolloff in the data comes out as Linear.
  EXPECT_EQ(custom->rolloffMode, AudioRolloffMode::Linear);

  // The gun's set loops twice: three clip lengths.
  Step(1, 0.05f);
  // 59 steps of 0.05 make 2.95 seconds, just short of three clip lengths, and four more make 3.15.
  // The gun's pitch of 1.2 does not shorten this: three plays at that pitch would be over after
  // 2.5 seconds.
  Step(58, 0.05f);
  EXPECT_TRUE(gun);
  Step(4, 0.05f);
  EXPECT_FALSE(gun);
  EXPECT_TRUE(aim);  // -1: until stopped
}

TEST_F(AudioManagerTest, AMissingSetFallsBackToDefaultAndStillPlays) {
  // The message about a missing set appears only while soundDebug is on, so the test turns it off
  // again further down to see the log stay quiet.
  GameData::soundDebug = true;
  auto s = manager->PlaySFX3D("Weapons/M4Fire", Carrier(), "NoSuchSet");
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(log.Contains(
      "There is not SoundSet for this sound : NoSuchSet Reverting to default so stuff gets played!"));
  // The two-argument form uses the sound's own name as the set.
  log.Clear();
  manager->PlaySFX3D("Weapons/M4Fire", Carrier());
  EXPECT_TRUE(log.Contains("There is not SoundSet for this sound : Weapons/M4Fire"));
  GameData::soundDebug = false;
  log.Clear();
  manager->PlaySFX3D("Weapons/M4Fire", Carrier(), "NoSuchSet");
  EXPECT_FALSE(log.Contains("There is not SoundSet"));
}

TEST_F(AudioManagerTest, BrokenSoundDataIsReportedAndNeverStopsTheSound) {
  auto s = manager->PlaySFX3D("Weapons/M4Fire", Carrier(), "Broken");
  ASSERT_TRUE(s);
  // A value of the wrong type is reported and passed over, key by key. "loud" is no number, and
  // 1.5 is no whole number of loops, so looping stays off.
  EXPECT_TRUE(log.Contains("\"Volume\" should be FLOAT, is STRING"));
  EXPECT_TRUE(log.Contains("\"Loop\" should be INT, is FLOAT"));
  EXPECT_FLOAT_EQ(s->minDistance, 3.0f);  // the good keys still apply
  EXPECT_FALSE(s->loop);

  // Now not even the Default set can be read. The minimum distance still comes out as 5.0, so the
  // manager does not need the data for it.
  Data::Shared->Remove("SoundSet");
  log.Clear();
  auto again = manager->PlaySFX3D("Weapons/M4Fire", Carrier(), "FireGun");
  ASSERT_TRUE(again);
  EXPECT_TRUE(log.Contains("has no \"SoundSet\" dictionary"));
  EXPECT_FLOAT_EQ(again->minDistance, 5.0f);
}

TEST_F(AudioManagerTest, MissingClipsAndObjectsReturnNoneWithTheirMessages) {
  struct Case {
    bool soundDebug;
    // A function rather than a finished result, so the sound is played only after soundDebug is
    // set and the log cleared for that case.
    std::function<AudioManager::Source()> play;
    const char* message;  // nullptr: nothing logged
  };
  // A missing effect asked for by its plain path is reported only with soundDebug on, and so is a
  // missing carrier. Missing music and bundle clips are reported even with it off.
  const Case cases[] = {
      {false, [&] { return manager->PlaySFX("MissingClick"); }, nullptr},
      {true, [&] { return manager->PlaySFX("MissingClick"); }, "SFX sound not found: Audio/SFX/MissingClick_SFX"},
      {false, [&] { return manager->PlaySFX("Pack", "MissingClick"); },
       "SFX sound not found in bundle Pack: Audio/MissingClick_SFX"},
      {false, [&] { return manager->PlaySFX3D("MissingShot", Carrier(), "FireGun"); }, nullptr},
      {true, [&] { return manager->PlaySFX3D("MissingShot", Carrier(), "FireGun"); },
       "SFX sound not found: Audio/SFX/MissingShot_SFX"},
      {false, [&] { return manager->PlayMusic("MissingTune"); }, "Music not found: Audio/Music/MissingTune_MSC"},
      {false, [&] { return manager->PlayMusic("Pack", "MissingTune"); },
       "Music not found in bundle Pack: Audio/MissingTune_MSC"},
      {false, [&] { return manager->PlaySFX3D("Weapons/M4Fire", nullptr, "FireGun"); }, nullptr},
      {true, [&] { return manager->PlaySFX3D("Weapons/M4Fire", nullptr, "FireGun"); }, "needs an object"},
  };
  for (const Case& c : cases) {
    GameData::soundDebug = c.soundDebug;
    log.Clear();
    EXPECT_FALSE(c.play());
    int errors = 0;
    // The comparison adds 1 for each error line. Exactly one is wanted, so a failure reported
    // twice fails as well.
    for (const auto& line : log.lines) errors += line.level == LogLevel::Error;
    if (c.message) {
      EXPECT_TRUE(log.Contains(c.message)) << c.message;
      EXPECT_EQ(errors, 1);
    } else {
      EXPECT_EQ(errors, 0);
    }
  }
  // A play that fails must leave no entry behind in either list.
  EXPECT_TRUE(manager->effectsAudioSources.empty());
  EXPECT_TRUE(manager->musicAudioSources.empty());
}

TEST_F(AudioManagerTest, BundlesLoadFromTheAudioFolder) {
  EXPECT_TRUE(manager->PlaySFX("Pack", "Interface/Select"));
  EXPECT_TRUE(manager->PlayMusic("Pack", "GameMusic", 0.5f, -1));
  // The bundle's name does not appear in the path, and the SFX and Music folders are left out.
  EXPECT_EQ(requested[0], "Audio/Interface/Select_SFX");
  EXPECT_EQ(requested[1], "Audio/GameMusic_MSC");
}

TEST_F(AudioManagerTest, DebugLinesName2dAnd3dPlays) {
  GameData::soundDebug = true;
  manager->PlaySFX("Interface/Select");
  manager->PlaySFX3D("Weapons/M4Fire", Carrier(), "FireGun");
  // The line gives the name as the caller passed it, without folder or "_SFX".
  EXPECT_TRUE(log.Contains("ORVAND! I am playing a 2d SFX. It's name is: Interface/Select"));
  EXPECT_TRUE(log.Contains("ORVAND! I am playing a 3d SFX. It's name is: Weapons/M4Fire"));
}

TEST_F(AudioManagerTest, WalksDropDeadEntriesAndThePurgeRunsEverySixtyFrames) {
  GameObject* car = Carrier();
  // Both sounds loop until stopped, so only the loss of the car can end one of them.
  manager->PlaySFX3D("Vehicles/Brake", car, "Aiming");
  auto click = manager->PlaySFX("Interface/Select", 1.0f, -1);
  world->Destroy(car);
  Step();
  ASSERT_EQ(manager->effectsAudioSources.size(), 2u);  // stale until a walk or the purge
  // Muting goes through the list, and on the way it drops the entry whose source has died.
  manager->MuteSFX(true);
  EXPECT_EQ(manager->effectsAudioSources.size(), 1u);

  GameObject* other = Carrier();
  manager->PlaySFX3D("Vehicles/Brake", other, "Aiming");
  world->Destroy(other);
  Step();
  // Update is called directly, so no world time passes and only the countdown moves. 59 calls
  // leave the dead entry in place; the 60th removes it and sets the countdown back to 60.
  for (int i = 0; i < 59; ++i) manager->Update();
  EXPECT_EQ(manager->effectsAudioSources.size(), 2u);
  manager->Update();
  EXPECT_EQ(manager->effectsAudioSources.size(), 1u);
  EXPECT_EQ(manager->pCleanLists, 60);
}

TEST_F(AudioManagerTest, StopAllEmptiesTheLists) {
  manager->PlaySFX("Interface/Select", 1.0f, -1);
  // This source sits on another object, so stopping has to go by the lists and not just by what is
  // on GameAudio.
  auto fx3d = manager->PlaySFX3D("Weapons/Aim", Carrier(), "Aiming");
  auto tune = manager->PlayMusic("GameMusic", 1.0f, -1);
  // The lists are empty as soon as this returns, but the handles turn false only after the Step
  // below.
  manager->StopAllAudio();
  EXPECT_TRUE(manager->effectsAudioSources.empty());
  EXPECT_TRUE(manager->musicAudioSources.empty());
  EXPECT_FALSE(tune->isPlaying());  // silent at once, gone at the end of the frame
  Step();
  EXPECT_FALSE(fx3d);
  EXPECT_FALSE(tune);
}

TEST_F(AudioManagerTest, LogAllAudioListsNewestFirst) {
  manager->PlaySFX("Interface/Select", 1.0f, -1);
  manager->PlaySFX("Interface/Back", 1.0f, -1);
  manager->PlayMusic("GameMusic", 1.0f, -1);
  log.Clear();
  manager->LogAllAudio();
  std::vector<std::string> lines;
  for (const auto& l : log.lines) lines.push_back(l.text);
  // Comparing the whole list also proves that no other line was logged. Back was played after
  // Select and so comes first, and the names are those of the clips, with their suffix.
  EXPECT_EQ(lines, (std::vector<std::string>{"LogAllAudio:", "SFX:", "Interface/Back_SFX", "Interface/Select_SFX",
                                             "Music:", "GameMusic_MSC"}));
}

TEST_F(AudioManagerTest, MKeyFlipsAllSoundAndSavesEachTime) {
  auto click = manager->PlaySFX("Interface/Select", 1.0f, -1);
  auto tune = manager->PlayMusic("GameMusic", 1.0f, -1);
  // Press and release fall in separate input frames, and Update runs in the one with the release,
  // so the release is what flips the sound. The last BeginFrame ends that frame, so a later Update
  // sees no key.
  auto pressM = [&] {
    Input::BeginFrame();
    InputEvent e;
    e.key = KeyCode::M;
    e.type = InputEvent::Type::KeyDown;
    Input::Apply(e);
    Input::BeginFrame();
    e.type = InputEvent::Type::KeyUp;
    Input::Apply(e);
    manager->Update();
    Input::BeginFrame();
  };
  pressM();
  EXPECT_TRUE(Data::muteAllSound);
  EXPECT_FALSE(Data::sfx);
  EXPECT_FALSE(Data::music);
  EXPECT_TRUE(click->mute);
  EXPECT_TRUE(tune->mute);
  // One line for each press: the whole change is saved once, not once for each setting.
  EXPECT_EQ(log.Count("[UserData] Saved string:"), 1);
  EXPECT_NE(SettingsStore::GetString("Preferences").find("SFX false"), std::string::npos);

  // The second press undoes the first, for sources already playing as well as for the settings.
  pressM();
  EXPECT_FALSE(Data::muteAllSound);
  EXPECT_TRUE(Data::sfx);
  EXPECT_TRUE(Data::music);
  EXPECT_FALSE(click->mute);
  EXPECT_FALSE(tune->mute);
  EXPECT_EQ(log.Count("[UserData] Saved string:"), 2);

  manager->Update();  // no key: nothing changes, nothing saved
  EXPECT_EQ(log.Count("[UserData] Saved string:"), 2);
}

}  // namespace

namespace {

TEST_F(AudioManagerTest, ALoopSwitchedOffAndOnByItsEnabledFlagPlaysAgain) {
  // The Aiming set loops until stopped, so the source cannot run out while it is switched off.
  auto rotor = manager->PlaySFX3D("Vehicles/HelicopterLoop", Carrier(), "Aiming");
  rotor->set_enabled(false);  // "created disabled"
  EXPECT_FALSE(rotor->isPlaying());
  // Enabling alone starts the sound again; there is no second call to play it.
  rotor->set_enabled(true);  // rotor sound on
  EXPECT_TRUE(rotor->isPlaying());
}

}  // namespace
