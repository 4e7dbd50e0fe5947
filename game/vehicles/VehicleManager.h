#pragma once
// Creates vehicles by type name, adopts the vehicles placed in the level, keeps the list of live
// vehicles and finds the one closest to a point.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/data/SpawnData.h"
#include "game/vehicles/VehicleData.h"
#include "game/vehicles/VehicleTypes.h"

namespace gorsan {

class Vehicle;

class VehicleManager {
 public:
  using TYPES = VEHICLE_TYPES;
  using CONTROLLER = VEHICLE_CONTROLLER;

  static inline int vehicleCounter = 0;
  static inline std::vector<engine::Ref<engine::GameObject>> vehicles;
  static inline engine::Ref<engine::GameObject> vehicleHolder;
  static inline std::vector<std::string> availableVehicles;
  static inline std::vector<std::string> generatorVehicles;

  // The number of the "Vehicles" physics layer, looked up on first use.
  static int VehicleLayer();

  static void Initialize();
  static Vehicle* AddVehicle(const std::string& aType, CONTROLLER aController, const SpawnData& aSpawnData,
                             bool aCreateMapIcon = true);
  static void AddVehiclesFromChildren(engine::GameObject* aParent, CONTROLLER aController, bool aCreateMapIcon = true);
  static engine::GameObject* GetClosestVehicle(engine::Vector3 aPosition);
  static bool IsInBounds(engine::GameObject* aObject, engine::Vector3 aPosition);
  static void RemoveVehicle(engine::GameObject* aVehicle);
  static void SetVehiclesActive(bool aState);
  static void Reset();
  static void Destroy() {}

  // The Vehicles record of a type; false when "Vehicles" has no such key.
  static bool GetVehicleData(const std::string& aType, VehicleData& aData);

 private:
  static Vehicle* AddVehicleComponent(engine::GameObject* aObject, const VehicleData& aData, const std::string& aType);
  static void Register(engine::GameObject* aObject, const std::string& aType, bool aCreateMapIcon);
  static inline int vehicleLayer_ = -1;
};

}  // namespace gorsan
