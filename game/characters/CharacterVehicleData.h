#pragma once
// The vehicle nearest the hero that he can enter, recomputed every frame.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/math/Ray.h"
#include "game/data/GameLayers.h"

namespace gorsan {

struct CharacterVehicleData {
  bool isInVehicle = false;
  bool canEnterVehicle = false;
  float canEnterRange = 2.5f;
  engine::Ref<engine::GameObject> vehicle;
  std::string name;
  std::string type;
  engine::Ray ray;
  engine::RaycastHit rayCastHit;
  int layerMask = engine::Layers::Bit(GameLayers::Buildings) | engine::Layers::Bit(GameLayers::Vehicles);
};

}  // namespace gorsan
