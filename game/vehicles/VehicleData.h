/*
 * Plain records: VehicleManager fills a VehicleData by name, and each Vehicle then keeps and
 * changes its own copy.
 */
#pragma once
// The record of one vehicle, filled by name from "Vehicles" -> type, and the record of its driver.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/data/DataRecord.h"
#include "game/vehicles/VehicleTypes.h"

namespace gorsan {

class VehicleDamageEffect;

struct VehicleData {
  VEHICLE_TYPES type = VEHICLE_TYPES::Unkown;
  std::string prefab = "None";
  std::string typeSetting = "None";
  std::string cameraSetting = "Default";
  int score = 0;
  float health = 0.0f;
  // Set once by Vehicle::Kill; damage, collisions and further kills stop at it.
  bool destroyed = false;
  bool dynamic = false;
  int mass = 0;
  std::string impact;
  std::string explosion;
  float lifeTime = 0.0f;
  bool damageEffect = false;
  engine::Ref<VehicleDamageEffect> vehicleDamageEffect;
  std::vector<std::string> spawners;
  std::vector<std::string> pickUps;

  // vehicleDamageEffect is left out, being a link made at run time and not a value from the data.
  GORSAN_FIELDS(type, prefab, typeSetting, cameraSetting, score, health, destroyed, dynamic, mass, impact,
                explosion, lifeTime, damageEffect, spawners, pickUps)
};

struct VehicleInUseData {
  // While set, Vehicle::Damage takes only a tenth of each hit.
  bool inUse = false;
  bool AI = false;
  engine::Ref<engine::GameObject> driver;
  std::string previousCameraSetting;
};

}  // namespace gorsan
