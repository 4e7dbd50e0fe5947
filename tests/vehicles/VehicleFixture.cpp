/*
 * Prepares the world that the vehicle tests run in and gives them short ways to put things into
 * it. The constructor goes from the physics world to data and texts, then content and scripts, and
 * last the camera and the mission managers. Vehicles are then made through VehicleManager from the
 * loaded records, and SetSharedEntry lets a test change such data before it is used.
 */
#include "tests/vehicles/VehicleFixture.h"

#include <cstdlib>

#include "content/GameContent.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/GorsanLinks.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/missions/MissionManager.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GameDataTexts.h"
#include "game/data/Scripts.h"
#include "game/data/TextLoader.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/traffic/TrafficGrid.h"

namespace vehicles_test {

using namespace engine;
using namespace gorsan;

VehicleFixture::VehicleFixture() {
  engine::WorldSetup setup;
  setup.physics = true;
  AddModules(setup);
  // Without the variable the path becomes "./content/data", so the tests must then be run from the
  // source folder.
  const char* src = std::getenv("GORSAN_SOURCE_DIR");
  Resources::SetDataFolder(std::string(src ? src : ".") + "/content/data");
  GameDataTexts::Load();
  // With this off, VehicleManager adopts no placed vehicles.
  GameData::createVehicles = true;
  content::RegisterGameContent(*world);
  Scripts::Initialize();
  CameraManager::Initialize();
  CameraManager::AddCamera();
  MissionManager::InitializeManagers();
}

VehicleFixture::~VehicleFixture() = default;

GameObject* VehicleFixture::Floor() {
  GameObject* floor = world->CreateObject("Floor");
  floor->transform()->set_position({0.0f, -0.5f, 0.0f});
  floor->AddComponent<BoxCollider>()->set_size({400.0f, 1.0f, 400.0f});
  return floor;
}

Vehicle* VehicleFixture::AddVehicle(const std::string& aType, Vector3 aAt, VEHICLE_CONTROLLER aController) {
  SpawnData at;
  at.position = aAt;
  Vehicle* v = VehicleManager::AddVehicle(aType, aController, at);
  // A null from the manager is passed on for the test to check.
  if (v) v->SetVehicleActive(true);
  return v;
}

GameObject* VehicleFixture::Driver() { return world->CreateObject("Driver"); }

void VehicleFixture::SetSharedEntry(const std::string& aDictionary, const std::string& aName,
                                    const std::string& aEntryText) {
  DicDictionaryPtr parsed = DicDictionary::Make();
  // Wraps the text in the dictionary's begin and end marks so that the normal loader can parse it.
  TextLoader::LoadText(aDictionary + "_Begin\n    " + aName + " " + aEntryText + "\n" + aDictionary + "_End\n", parsed,
                       "test");
  // Sets this one entry and leaves the rest of the shared dictionary alone. The text must yield an
  // entry called aName, as the result is dereferenced directly.
  Data::SharedDict(aDictionary)->Set(aName, *parsed->Get(aDictionary)->d().Get(aName));
}

}  // namespace vehicles_test
