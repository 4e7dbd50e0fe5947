#pragma once
// "Drive": the city with traffic on its streets and the hero next to a sports car, for trying
// the cars out (see docs/controls.md).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {
class World;
}

namespace content {

void BuildDriveScene(engine::World& world);
// The same without traffic (scripted runs, and the baseline of the traffic benchmark).
void BuildQuietDriveScene(engine::World& world);

// Sets the managers up like a mission, builds the hero, his car and the traffic, and logs the
// corners of the block beside the start as the hero's car passes them.
class DriveDirector final : public engine::Behaviour {
  GORSAN_CLONEABLE(DriveDirector)
 public:
  DriveDirector() = default;
  int trafficCars = 20;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Vector3> corners_;
  int nextCorner_ = 0;
  int cornersPassed_ = 0;
  int laps_ = 0;
};

}  // namespace content
