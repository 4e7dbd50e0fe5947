// The tactics the autoplay bot fights with, one per kind of target. Add yours at the end.
#include "game/startup/autoplay/AirStrikeTactic.h"
#include "game/startup/autoplay/AirTargetTactic.h"
#include "game/startup/autoplay/AutoplayTactic.h"
#include "game/startup/autoplay/BossTactic.h"
#include "game/startup/autoplay/DestructibleTactic.h"
#include "game/startup/autoplay/EnemyOnFootTactic.h"
#include "game/startup/autoplay/GroundVehicleTactic.h"
#include "game/startup/autoplay/LauncherTactic.h"
#include "game/startup/autoplay/TrafficTactic.h"

namespace gorsan {

// Each call makes new tactics that belong to the caller, so a raw pointer to one holds only while
// the caller's list keeps it.
std::vector<std::unique_ptr<AutoplayTactic>> MakeAutoplayTactics() {
  std::vector<std::unique_ptr<AutoplayTactic>> tactics;
  tactics.push_back(std::make_unique<EnemyOnFootTactic>());
  // Offers plain distance, so it competes in metres: with the current part at 18 and another at
  // 12, it keeps the current one at 13.
  tactics.push_back(std::make_unique<DestructibleTactic>());
  tactics.push_back(std::make_unique<AirTargetTactic>());
  tactics.push_back(std::make_unique<GroundVehicleTactic>());
  // Awake at 30 metres he offers 20 and goes before a destructible at 25; asleep he offers 280 and
  // waits.
  tactics.push_back(std::make_unique<BossTactic>());
  tactics.push_back(std::make_unique<AirStrikeTactic>());
  tactics.push_back(std::make_unique<TrafficTactic>());
  tactics.push_back(std::make_unique<LauncherTactic>());
  return tactics;
}

}  // namespace gorsan
