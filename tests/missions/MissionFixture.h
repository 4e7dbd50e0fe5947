#pragma once
// The hero's world (physics, data texts, managers) with a scratch save folder and clean mission
// state; helpers to run a mission without the menus.
#include <filesystem>
#include <string>

#include "game/missions/MedalsManager.h"
#include "game/missions/MissionManager.h"
#include "tests/hero/HeroFixture.h"

namespace missions_test {

class MissionFixture : public hero_test::HeroFixture {
 protected:
  MissionFixture();
  ~MissionFixture() override;

  // A running mission with this target, as if set up from a record and started.
  void Run(const std::string& target, int amount, int mission = 1);
  // An entry of a shared dictionary ("Spawners", "PickUps") added or replaced from its text.
  void SetSharedEntry(const std::string& aDictionary, const std::string& aName, const std::string& aText);
  // The city's mission holder with groups "Mission1".."Mission<n>" and the hero's spawn point.
  void MissionGroups(int n);

  std::filesystem::path saveDir;
};

}  // namespace missions_test
