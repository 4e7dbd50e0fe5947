#pragma once
// "Demolition": the city with its props and buildings breakable; a row of red barrels goes up
// in front of the camera and then the building behind them comes down. For looking at the
// destruction and timing it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class World;
}

namespace content {

void BuildDemolitionScene(engine::World& world);
void RegisterDemolitionScene(engine::World& world);

class DemolitionDirector final : public engine::Behaviour {
  GORSAN_CLONEABLE(DemolitionDirector)
 public:
  DemolitionDirector() = default;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  engine::Ref<engine::GameObject> building;
  engine::Ref<engine::GameObject> firstBarrel;

 private:
  float clock_ = 0.0f;
  int step_ = 0;
};

}  // namespace content
