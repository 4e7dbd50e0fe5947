#pragma once
// "TankRange": the hero on the main street beside a parked tank, a gun emplacement up the street
// that opens fire when he comes near. For trying the tank and for its scripted run.
#include "engine/core/Behaviour.h"

namespace engine {
class World;
}

namespace content {

void BuildTankRangeScene(engine::World& world);

// Sets the managers up like a mission, builds the hero, the tank and the emplacement, and logs
// what is destroyed.
class TankRangeDirector final : public engine::Behaviour {
  GORSAN_CLONEABLE(TankRangeDirector)
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace content
