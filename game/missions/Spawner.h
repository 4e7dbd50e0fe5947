#pragma once
// A spawner in the level or made at run time where something died: while active and the player
// is in range it counts down and spawns, and goes when its spawns are used up.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/missions/SpawnerData.h"
#include "game/missions/TargetManager.h"

namespace gorsan {

class Spawner : public engine::Behaviour {
  GORSAN_CLONEABLE(Spawner)
 public:
  bool spawnerActive = false;
  std::string spawner = "None";
  SpawnerData spawnerData;
  TargetData targetData;
  bool dynamic = false;

  // A placed spawner registers itself here, by its name.
  void Start() override;
  void Update() override;
};

}  // namespace gorsan
