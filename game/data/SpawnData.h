#pragma once
// Where and how one created thing (character, vehicle, pick-up) is placed. The created thing keeps
// its record: the hero goes back to it when relocated, vehicles are placed by it.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace gorsan {

struct SpawnData {
  engine::Ref<engine::GameObject> gameObject;  // the spawner or marker that placed the thing
  engine::Vector3 position{0.0f};
  engine::Vector3 offset{0.0f};                // extra displacement applied by the creator
  engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};

  SpawnData() = default;
  // Defaults taken from the spawner holder: its object and its position.
  explicit SpawnData(engine::GameObject* holder);
  // Exactly where a scene marker is: its position and rotation, zero offset, `parent` as placer.
  static SpawnData AtMarker(engine::GameObject* parent, const engine::GameObject* marker);
};

}  // namespace gorsan
