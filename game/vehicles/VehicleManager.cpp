/*
 * Creates vehicles from their data records and keeps the list of those in the scene. A vehicle is
 * either loaded from its prefab by AddVehicle or adopted from objects already standing under a
 * parent; both ways add the component by class name, initialize it and then register it. The
 * searches and the switching on and off work on that shared list, and Vehicle::Kill takes a
 * vehicle out through RemoveVehicle. Initialize must come before any of this, as it empties the
 * list and sets up the holder.
 */
#include "game/vehicles/VehicleManager.h"
#include "game/data/GameLayers.h"

#include <algorithm>
#include <limits>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/Data.h"
#include "game/data/DicEntry.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"
#include "game/camera/SceneObjectExtensions.h"
#include "game/vehicles/Vehicle.h"
#include "game/data/TypeRegistry.h"
#include "game/vehicles/VehicleLinks.h"

namespace gorsan {

using namespace engine;

// Resolved on first use and kept; a negative value means not looked up yet. If the project has no
// layer of that name, the built-in number is used.
int VehicleManager::VehicleLayer() {
  if (vehicleLayer_ < 0) {
    const int named = Layers::NameToLayer("Vehicles");
    vehicleLayer_ = named >= 0 ? named : GameLayers::Vehicles;
  }
  return vehicleLayer_;
}

// Can be run again for a new scene: it drops the old references, restarts the counter and uses an
// existing "Vehicles" object if there is one.
void VehicleManager::Initialize() {
  vehicleCounter = 0;
  vehicles.clear();
  GameObject* holder = GameObject::Find("Vehicles");
  vehicleHolder = holder ? holder : GameObject::Create("Vehicles");
  availableVehicles.clear();
  if (const DicDictionary* all = Data::SharedDict("Vehicles"))
    availableVehicles = all->Keys();
  generatorVehicles = {"F22",  "TrafficSportsCar", "TrafficSchoolBus", "TrafficTruckGasTrailer", "Turret", "MissileTurret",
                       "Tank", "MammothTank",      "Helicopter",       "Apache"};
  Debug::Log("[VehicleManager] Initialize() " + std::to_string(availableVehicles.size()) + " vehicle types");
}

// The record is reset first, so fields missing from the entry keep their defaults and not what the
// caller had in it. False means that no record could be read.
bool VehicleManager::GetVehicleData(const std::string& aType, VehicleData& aData) {
  aData = VehicleData();
  return GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Vehicles"), aType, aData);
}

Vehicle* VehicleManager::AddVehicleComponent(GameObject* aObject, const VehicleData& aData, const std::string& aType) {
  // All cars share one class and differ by their data; any other type must have a class registered
  // under its own key.
  const std::string className = aData.type == TYPES::Car ? std::string("Car") : aType;
  Vehicle* vehicle = TypeRegistry::AddComponent<Vehicle>(aObject, className);
  if (!vehicle) Debug::LogWarning("[VehicleManager] No vehicle class " + className + " for " + aType);
  return vehicle;
}

// The counter goes up with each vehicle added and is not lowered on removal, so it is no count of
// those still present.
void VehicleManager::Register(GameObject* aObject, const std::string& aType, bool aCreateMapIcon) {
  vehicles.emplace_back(aObject);
  ++vehicleCounter;
  if (aCreateMapIcon && VehicleLinks::addMapIcon) VehicleLinks::addMapIcon(aObject, aType);
}

// Returns null if the record, the prefab or the class is missing, and leaves nothing registered in
// those cases.
Vehicle* VehicleManager::AddVehicle(const std::string& aType, CONTROLLER aController, const SpawnData& aSpawnData,
                                    bool aCreateMapIcon) {
  VehicleData data;
  if (!GetVehicleData(aType, data)) {
    Debug::LogWarning("[VehicleManager] No Vehicles entry " + aType);
    return nullptr;
  }
  // The prefab name comes from the record, not from the type, so several types can share one
  // model.
  GameObject* go = Loader::LoadSceneObject("Vehicles/" + data.prefab + "_Prefab");
  if (!go) return nullptr;
  if (GameObject* holder = vehicleHolder.get()) go->transform()->SetParent(holder->transform(), false);
  Vehicle* v = AddVehicleComponent(go, data, aType);
  if (!v) {
    // Without its component the loaded object would stay in the scene as an empty shell.
    engine::Destroy(go);
    return nullptr;
  }
  v->Initialize(data, aController, aSpawnData);
  // Registered only after Initialize, so the map icon hook gets a vehicle that is already set up.
  Register(go, aType, aCreateMapIcon);
  return v;
}

// Adopts vehicles placed in a scene by hand: a child counts as one if its name, less the suffix,
// is a key in "Vehicles". Other children are passed over.
void VehicleManager::AddVehiclesFromChildren(GameObject* aParent, CONTROLLER aController, bool aCreateMapIcon) {
  if (!GameData::createVehicles || !aParent) return;
  const DicDictionary* all = Data::SharedDict("Vehicles");
  // Copied first: adopting re-parents children that are not dynamic.
  std::vector<Transform*> children = aParent->transform()->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    GameObject* child = (*it)->gameObject();
    // Names shorter than the suffix are not vehicles.
    if (child->name.size() < 7) continue;
    // Cuts the seven characters of "_Prefab", so "Tank_Prefab" gives "Tank". The suffix itself is
    // not compared; the lookup below decides.
    const std::string type = child->name.substr(0, child->name.size() - 7);
    if (!all || !all->GetDict(type)) continue;
    VehicleData data;
    GetVehicleData(type, data);
    Vehicle* v = AddVehicleComponent(child, data, type);
    if (!v) continue;
    v->Initialize(data, aController, SpawnData::AtMarker(aParent, child));
    Register(child, type, aCreateMapIcon);
  }
}

// Tests the ground plan only and ignores height. The extents are half sizes: with 1 by 2.5 around
// the origin, a point at x 0.8 and z 2 is inside, while one exactly on the edge is not.
bool VehicleManager::IsInBounds(GameObject* aObject, Vector3 aPosition) {
  if (!aObject) return false;
  const MeshRenderer* r = aObject->GetComponent<MeshRenderer>();
  if (!r) return false;
  const Vector3 extents = r->bounds().extents;
  const Vector3 at = aObject->transform()->position();
  return std::fabs(aPosition.x - at.x) < extents.x && std::fabs(aPosition.z - at.z) < extents.z;
}

// Gives null when no listed vehicle is alive. Squared distances are enough for comparing and save
// the root.
GameObject* VehicleManager::GetClosestVehicle(Vector3 aPosition) {
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& ref : vehicles) {
    GameObject* go = ref.get();
    if (!go) continue;
    const float d = Vec3::SqrMagnitude(go->transform()->position() - aPosition);
    if (d <= bestDistance) {
      bestDistance = d;
      best = go;
    }
  }
  if (!best) return nullptr;
  Transform* t = best->transform();
  // A position within the plan of the first child's mesh settles the choice at once, whether or
  // not the vehicle is in view.
  if (t->childCount() > 0 && IsInBounds(t->GetChild(0)->gameObject(), aPosition)) return best;
  for (const auto& ref : vehicles) {
    GameObject* go = ref.get();
    if (!go || !SceneObjectExtensions::IsInView(go)) continue;
    const float d = Vec3::SqrMagnitude(go->transform()->position() - aPosition);
    if (d <= bestDistance) {
      bestDistance = d;
      best = go;
    }
  }
  return best;
}

// Also clears out references whose objects are already gone, so passing null just tidies the list.
void VehicleManager::RemoveVehicle(GameObject* aVehicle) {
  vehicles.erase(std::remove_if(vehicles.begin(), vehicles.end(),
                                [aVehicle](const Ref<GameObject>& r) { return !r.get() || r.get() == aVehicle; }),
                 vehicles.end());
  if (aVehicle) engine::Destroy(aVehicle);
}

// A vehicle in use is not switched itself but has its controller swapped, so it stays in the scene
// without input while the state is off.
void VehicleManager::SetVehiclesActive(bool aState) {
  for (const auto& ref : vehicles) {
    GameObject* go = ref.get();
    Vehicle* v = go ? go->GetComponent<Vehicle>() : nullptr;
    if (!v) continue;
    if (!v->vehicleInUseData.inUse)
      v->SetVehicleActive(aState);
    else
      v->AddController(aState ? CONTROLLER::User : CONTROLLER::Empty);
  }
}

// Forgets the vehicles without destroying them.
void VehicleManager::Reset() { vehicles.clear(); }

}  // namespace gorsan
