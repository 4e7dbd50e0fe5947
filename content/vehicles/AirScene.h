#pragma once
// "Flight": the hero on the military base's helipad beside a helicopter, an attack helicopter and
// a parked jet, for trying the aircraft out. "AirStrike": the hero on the harbour quay while an AI
// jet takes off from the base, patrols and bombs where he stands.
#include "engine/core/Behaviour.h"

namespace engine {
class World;
}

namespace content {

void BuildFlightScene(engine::World& world);
void BuildAirStrikeScene(engine::World& world);
void RegisterAirScenes(engine::World& world);

class AirDirector final : public engine::Behaviour {
  GORSAN_CLONEABLE(AirDirector)
 public:
  AirDirector() = default;
  bool airStrike = false;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int lastReport_ = -1;
};

}  // namespace content
