/*
 * Prepares and clears the state that mission tests share. The mission manager and the game data
 * are static, so the constructor points the settings at an empty folder and loads from it before a
 * test body runs. The helpers then write mission state, data entries or city objects directly, in
 * place of the menus and the real city.
 */
#include "tests/missions/MissionFixture.h"

#include <unistd.h>

#include "engine/resources/SettingsStore.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/PickUpManager.h"
#include "game/missions/SpawnerManager.h"
#include "game/data/Data.h"
#include "game/data/TextLoader.h"
#include "game/data/GameData.h"

using namespace gorsan;

namespace missions_test {

using namespace engine;
using gorsan::MissionLinks;

MissionFixture::MissionFixture() {
  // Process id and test name make the folder unique, so test processes running side by side do not
  // share saves.
  saveDir = std::filesystem::temp_directory_path() /
            ("gorsan-missions-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(saveDir);
  SettingsStore::SetFolder(saveDir.string());
  GameData::CopyFromGlobalsToGameData();
  GameData::mobile = false;
}

MissionFixture::~MissionFixture() {
  // The settings are unloaded before their folder is deleted.
  SettingsStore::Unload();
  std::filesystem::remove_all(saveDir);
}

void MissionFixture::Run(const std::string& target, int amount, int mission) {
  MissionManager::missionData = gorsan::MissionData();
  MissionManager::missionData.mission = mission;
  MissionManager::missionData.target = target;
  MissionManager::missionData.targetAmount = amount;
  MissionManager::missionData.targetsLeft = amount;
  // Clears the kill counts but not missionProgress, so results of several runs in one test add up.
  MissionManager::targetProgress.clear();
  MissionManager::StartMission();
}

void MissionFixture::SetSharedEntry(const std::string& aDictionary, const std::string& aName,
                                    const std::string& aText) {
  DicDictionaryPtr parsed = DicDictionary::Make();
  TextLoader::LoadText(aDictionary + "_Begin\n    " + aName + " " + aText + "\n" + aDictionary + "_End\n", parsed,
                       "test");
  Data::SharedDict(aDictionary)->Set(aName, *parsed->Get(aDictionary)->d().Get(aName));
}

void MissionFixture::MissionGroups(int n) {
  GameObject* holder = world->CreateObject("Mission");
  for (int i = 1; i <= n; ++i) {
    GameObject* group = world->CreateObject("Mission" + std::to_string(i), holder);
    for (const char* child : {"Misc", "Units", "Traffic"}) world->CreateObject(child, group);
    group->SetActive(false);
  }
  world->CreateObject("GorsanSpawnDefault")->transform()->set_position({0.0f, 0.1f, 0.0f});
}

}  // namespace missions_test
