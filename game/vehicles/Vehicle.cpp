/*
 * Carries a vehicle through its life: set up from data and placed, driven by an exchangeable
 * controller, entered and left by a driver, and put back at its spawn point when it falls out of
 * the world. Initialize has to come first, because the later methods rely on the body, spawn pose
 * and controller it stores. Entering and leaving both go through AddController and hand the camera
 * over, while the Specific hooks let each kind of vehicle add its own steps.
 */
#include "game/vehicles/Vehicle.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraScript.h"
#include "game/characters/Character.h"
#include "game/data/Data.h"
#include "game/data/DicEntry.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/camera/SceneObjectExtensions.h"
#include "game/data/TypeRegistry.h"
#include "game/vehicles/VehicleDamageEffect.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/VehicleManager.h"

namespace gorsan {

using namespace engine;

// The order matters to the hooks: InitializeSpecific runs once the body and spawner are found but
// before rigidBody, controller and spawn pose are set, while PlacedSpecific runs after all of
// them.
void Vehicle::Initialize(const VehicleData& aVehicleData, CONTROLLER aController, const SpawnData& aSpawnData) {
  SceneObjectExtensions::SetLayerRecursively(gameObject(), VehicleManager::VehicleLayer());
  vehicleData = aVehicleData;
  fullHealth = aVehicleData.health;
  vehicleInUseData = VehicleInUseData();
  GameObject* body = GenericFunctionsScript::FindChildSimple(gameObject(), vehicleData.prefab);
  vehicle = body;
  boundsObject = body;
  spawner = GenericFunctionsScript::FindChild(gameObject(), "Spawners");
  InitializeSpecific();
  rigidBody = gameObject()->GetComponent<Rigidbody>();
  AddController(aController);
  spawnData = aSpawnData;
  transform()->SetPositionAndRotation(spawnData.position, spawnData.rotation);
  // A vehicle that is not dynamic is attached to whatever lies under its spawn point. Its own
  // object and children are ruled out, as a transform cannot hang below itself.
  if (!vehicleData.dynamic)
    if (Transform* below = GenericFunctionsScript::GetParentBelow(spawnData.position))
      if (below->gameObject() != gameObject() && !below->IsChildOf(transform())) transform()->SetParent(below, true);
  PlacedSpecific();
}

// Swaps the controller for one whose class is found by name: a car asked for "AI" gets
// "CarAIController", any other type puts its prefab name in front.
void Vehicle::AddController(CONTROLLER aController) {
  const std::string kind(EnumName(aController));
  if (VehicleInputController* current = controller.get()) {
    // Asking for the kind already fitted changes nothing, not even allowInput.
    if (current->type == kind) return;
    current->Destroy();
    controller.reset();
  }
  const std::string className =
      (vehicleData.type == VEHICLE_TYPES::Car ? std::string("Car") : vehicleData.prefab) + kind + "Controller";
  VehicleInputController* made =
      aController == CONTROLLER::Empty ? nullptr
                                       : TypeRegistry::AddComponent<VehicleInputController>(gameObject(), className);
  const bool found = made != nullptr;
  // A class that cannot be made falls back to the empty controller, so there is one to initialize
  // either way. Its type is then recorded as "Empty", so a later request for the same kind tries
  // again instead of returning early.
  if (!made) made = gameObject()->AddComponent<EmptyVehicleController>();
  made->vehicle = this;
  made->Initialize();
  made->type = found ? kind : "Empty";
  // Uses allowInput as it was before this call: if input was locked, the controller starts
  // disabled and a later Update switches it on.
  made->set_enabled(vehicleActive && allowInput && !Data::pause);
  controller = made;
  vehicleInUseData.AI = made->Drives();
  allowInput = true;
}

Transform* Vehicle::CameraTarget(const std::string& aSetting) {
  DicDictionary* cameras = Data::SharedDict("Cameras");
  const DicDictionary* entry = cameras ? cameras->GetDict(aSetting) : nullptr;
  // A vehicle whose setting is missing still gets a view: the default one.
  if (!entry && cameras) entry = cameras->GetDict("Default");
  std::string targetName = "None";
  if (const DicEntry* e = entry ? entry->Get("targetName") : nullptr) targetName = e->s();
  // A target name that, with "_Prefab" added, gives this object's own name means the vehicle
  // itself, so no child is searched for. A child that isn't found ends the same way, at the
  // vehicle's transform.
  if (targetName + "_Prefab" != gameObject()->name)
    if (GameObject* child = GenericFunctionsScript::FindChild(gameObject(), targetName)) return child->transform();
  return transform();
}

bool Vehicle::EnterVehicle(CONTROLLER aController, GameObject* aDriver) {
  // The key that got the hero out must not put him straight back in.
  if (Time::frameCount == exitFrame_) return false;
  vehicleInUseData.inUse = true;
  vehicleInUseData.driver = aDriver;
  if (aDriver) aDriver->SetActive(false);
  const CameraData* camera = CameraManager::activeCameraData();
  // Saved before the camera changes below, so that ExitVehicle can bring the driver's view back.
  vehicleInUseData.previousCameraSetting = camera ? camera->settings : std::string("Gorsan");
  AddController(aController);
  enterFrame_ = Time::frameCount;
  EnterVehicleSpecific();
  std::string setting = vehicleData.cameraSetting;
  DicDictionary* cameras = Data::SharedDict("Cameras");
  if (cameras && !cameras->GetDict(setting)) setting = "Default";
  // Gets the original setting name, since CameraTarget makes its own fallback to "Default".
  Transform* target = CameraTarget(vehicleData.cameraSetting);
  CameraManager::UpdateSettings(setting, target);
  Debug::Log("[Vehicle] EnterVehicle(" + std::string(EnumName(aController)) + ") " + gameObject()->name);
  return true;
}

// Undoes EnterVehicle: wakes the driver on top of the vehicle, fits the empty controller and
// restores the earlier camera setting. It also works without a driver; the camera then gets no
// explicit target.
void Vehicle::ExitVehicle() {
  vehicleInUseData.inUse = false;
  GameObject* driver = vehicleInUseData.driver.get();
  if (driver) {
    driver->SetActive(true);
    GameObject* body = boundsObject.get() ? boundsObject.get() : gameObject();
    float height = 0.0f;
    if (const MeshRenderer* r = body->GetComponent<MeshRenderer>()) height = r->bounds().size().y;
    // The full mesh height is added to the body's origin: a body 2 m high puts him 2.1 m above it.
    // Without a mesh only the 0.1 is left.
    const Vector3 at = body->transform()->position() + Vector3(0.0f, height + 0.1f, 0.0f);
    // Only the heading is kept, so a tilted or overturned vehicle doesn't leave him leaning.
    driver->transform()->SetPositionAndRotation(at, Quat::Euler(Vector3(0.0f, body->transform()->eulerAngles().y, 0.0f)));
    if (Character* character = driver->GetComponent<Character>())
      if (CharacterMotor* motor = character->characterMotor.get()) motor->grounded = false;
  }
  vehicleInUseData.driver.reset();
  // EnterVehicle compares this with the current frame and refuses while they match.
  exitFrame_ = Time::frameCount;
  AddController(CONTROLLER::Empty);
  // Back on the driver himself: his setting names its target, and that name need not be his.
  if (driver)
    CameraManager::UpdateSettings(vehicleInUseData.previousCameraSetting, driver);
  else
    CameraManager::UpdateSettings(vehicleInUseData.previousCameraSetting);
  vehicleInUseData.previousCameraSetting.clear();
  ExitVehicleSpecific();
  Debug::Log("[Vehicle] ExitVehicle() " + gameObject()->name);
}

void Vehicle::FixedUpdate() {
  if (Rigidbody* body = rigidBody.get()) speed = body->velocity();
  FixedUpdateSpecific();
}

void Vehicle::Update() {
  if (VehicleInputController* c = controller.get()) {
    // Done ahead of the pause check below, or pausing would return before the controller was
    // switched off.
    const bool on = vehicleActive && allowInput && !Data::pause;
    if (c->enabled() != on) c->set_enabled(on);
  }
  if (Data::pause || !vehicleActive) return;
  // At zero health the vehicle's own update stops, but the fall check below still runs.
  if (vehicleData.health > 0.0f) UpdateSpecific();
  // Fallen through the ground: the hero's back where it was placed, and so is an enemy's (pushed
  // down out of a wall), or a mission that counts it could never be won.
  const bool enemy = controller && controller->type == "AI" && !vehicleData.destroyed;
  if (transform()->position().y <= RelocateHeight && (vehicleInUseData.inUse || enemy)) Relocate();
}

void Vehicle::Relocate() {
  transform()->SetPositionAndRotation(spawnData.position, spawnData.rotation);
  // Back at the spawn point at rest, not still falling.
  if (Rigidbody* body = rigidBody.get()) {
    body->set_velocity(Vec3::zero);
    body->set_angularVelocity(Vec3::zero);
  }
  Debug::Log("[Vehicle] Relocate() " + gameObject()->name);
  // The flash is for a vehicle in use; an enemy is moved back without it. The fade hook may be
  // unset.
  if (vehicleInUseData.inUse && VehicleLinks::fade) VehicleLinks::fade("FadeWhiteFlash");
}

void Vehicle::AddDamageEffect() {
  auto* effect = gameObject()->AddComponent<VehicleDamageEffect>();
  vehicleData.vehicleDamageEffect = effect;
  effect->Initialize(this);
}

}  // namespace gorsan
