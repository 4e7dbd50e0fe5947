// A vehicle's damage and death: shots, crashes, fire and water, and the wreck they leave.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/Character.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/data/GameLayers.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"
#include "game/camera/SceneObjectExtensions.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleDamageEffect.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/VehicleManager.h"

namespace gorsan {

using namespace engine;

namespace {
// The holder is shared by all wrecks: it is looked up by name and created for the first one.
GameObject* DebrisHolder() {
  if (GameObject* holder = GameObject::Find("Debris")) return holder;
  return GameObject::Create("Debris");
}
}  // namespace

// Takes the health off first, then tells the controller, then starts the smoke at 10 or less, then
// kills at zero or less. One heavy hit can pass through all these steps in a single call.
void Vehicle::Damage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  if (vehicleData.destroyed) return;
  // A hit of 50 costs a vehicle in use 5 points and one not in use the full 50.
  const float amount = aProjectileData.damage * (vehicleInUseData.inUse ? 0.1f : 1.0f);
  vehicleData.health -= amount;
  // Tested on the scaled amount, so scrapes do not stir the controller: 0.1 on a vehicle in use
  // becomes 0.01 and is not reported.
  if (amount > 0.02f)
    if (VehicleInputController* c = controller.get()) c->Hit(aProjectileData.position);
  if (vehicleData.health <= 10.0f && !vehicleData.damageEffect) AddDamageEffect();
  if (vehicleData.health <= 0.0f) Kill(aProjectileData, aHitData);
}

void Vehicle::Kill() { Kill(ProjectileData(), HitData()); }

// Takes the vehicle from driven to wreck. The driver and controller go first, then the body is
// broken up and moved out of the root, and only then is the root destroyed. Health is not read
// here, so a direct call kills at any health.
void Vehicle::Kill(const ProjectileData& aProjectileData, const HitData& aHitData) {
  // Water, a collapse and a shot can all land in one step: the wreck explodes and reports once.
  if (vehicleData.destroyed) return;
  // The driver is let out while the vehicle is still whole and not yet marked as destroyed.
  if (vehicleInUseData.inUse) ExitVehicle();
  AddController(CONTROLLER::Empty);
  // Set before the area damage below, so a hit from its own blast that comes back to this vehicle
  // is ignored.
  vehicleData.destroyed = true;
  SceneObjectExtensions::SetAudioSourcesInChildren(gameObject(), false);
  // Done before the body is broken up, so the smoke can detach while the hierarchy is still whole.
  if (VehicleDamageEffect* effect = vehicleData.vehicleDamageEffect.get()) effect->Destroy();
  Debug::Log("[Vehicle] Kill() " + gameObject()->name);

  const Vector3 at = transform()->position();
  BreakIntoDebris(aProjectileData);
  ExplosionManager::AddExplosion(vehicleData.explosion, at);
  AreaDamageManager::AddAreaDamage("Small", at, gameObject());

  GameObject* body = vehicle.get();
  float radius = 1.0f;
  // The radius is half the diagonal of the collider's bounds: extents of 2, 1 and 2 give 3. It
  // stays 1 without a collider and goes to the pick-ups hook.
  if (const Collider* c = body ? body->GetComponent<Collider>() : nullptr) radius = Vec3::Magnitude(c->bounds().extents);
  if (VehicleLinks::destroySpawners && spawner) VehicleLinks::destroySpawners(spawner.get(), true);
  if (VehicleLinks::addSpawners && !vehicleData.spawners.empty()) VehicleLinks::addSpawners(at, vehicleData.spawners);
  if (VehicleLinks::addPickUps && !vehicleData.pickUps.empty()) VehicleLinks::addPickUps(at, vehicleData.pickUps, radius);

  if (body) {
    Rigidbody* bodyRb = body->GetComponent<Rigidbody>();
    if (bodyRb) {
      const Rigidbody* rootRb = rigidBody.get();
      // The body now moves on its own, so it takes over the root's mass, or the record's mass if
      // the root has no rigid body. This replaces the mass it had as a piece of debris.
      bodyRb->set_mass(rootRb ? rootRb->mass() : float(vehicleData.mass));
      bodyRb->set_useGravity(true);
      ImpactManager::ImpactForce(bodyRb, Vec3::up, aProjectileData.strength);
    }
    // A lifeTime of zero leaves the body lying in the scene.
    if (vehicleData.lifeTime > 0.0f) engine::Destroy(body, vehicleData.lifeTime);
  }
  // Destroys the root. The body and its pieces survive because BreakIntoDebris has already moved
  // them under "Debris".
  VehicleManager::RemoveVehicle(gameObject());
  if (VehicleLinks::processTarget && !playerUnit) VehicleLinks::processTarget(vehicleData.prefab, vehicleData.score);
  // The subclass hook runs last, when the root has already been handed over for destruction.
  KillSpecific(aProjectileData, aHitData);
}

// Turns the body and the children taken off it into separate physical pieces under the shared
// holder. Without a body there is nothing to break and the rest of Kill still runs.
void Vehicle::BreakIntoDebris(const ProjectileData& aProjectileData) {
  GameObject* body = vehicle.get();
  if (!body) return;
  MaterialPtr debris = Loader::LoadMaterial("Effects/Debris_Material");
  std::shared_ptr<PhysicMaterial> physics = Loader::LoadPhysicMaterial("ObjectPhysics_Material");
  const PhysicMaterial material = physics ? *physics : PhysicMaterial();
  GameObject* holder = DebrisHolder();
  const Vector3 centre = body->transform()->position();

  std::vector<GameObject*> pieces = SceneObjectExtensions::UnparentChildren(body, true);
  // The body is treated as a piece too, so it gets the same material, collider and drag as the
  // others.
  pieces.insert(pieces.begin(), body);
  for (GameObject* piece : pieces) {
    // Keeps the world pose, so the pieces start where they sat on the vehicle.
    piece->transform()->SetParent(holder->transform(), true);
    if (debris)
      if (MeshRenderer* r = piece->GetComponent<MeshRenderer>()) r->set_sharedMaterial(debris);
    Rigidbody* rb = piece->GetComponent<Rigidbody>();
    if (!rb) rb = piece->AddComponent<Rigidbody>();
    std::vector<Collider*> colliders;
    piece->GetComponents(colliders);
    for (Collider* c : colliders) c->set_material(material);
    // A piece without a collider gets a box fitted to its mesh. Each side is at least 0.05, so a
    // flat panel of 2 by 0 by 1 becomes 2 by 0.05 by 1 and still has volume. Its mass then follows
    // from the density.
    if (colliders.empty()) {
      auto* box = piece->AddComponent<BoxCollider>();
      if (const MeshRenderer* r = piece->GetComponent<MeshRenderer>()) {
        const Bounds local = r->localBounds();
        box->set_center(local.center);
        box->set_size(Vector3(std::max(local.size().x, 0.05f), std::max(local.size().y, 0.05f),
                              std::max(local.size().z, 0.05f)));
      }
      box->set_material(material);
      rb->SetDensity(2.75f);
    }
    rb->set_drag(0.9f);
    rb->set_angularDrag(0.6f);
    // The body lies at the centre itself and so has no outward direction; Kill pushes it upwards
    // afterwards.
    const Vector3 away = Vec3::Normalized(piece->transform()->position() - centre);
    ImpactManager::ImpactForce(rb, away, aProjectileData.strength);
    // The random part keeps the pieces from vanishing all at once. The body is spared, as Kill
    // times it by lifeTime.
    if (piece != body) engine::Destroy(piece, 5.0f + Random::value());
  }
}

// Shares a crash out between the vehicle and what it ran into: the layer of the other object
// decides what that one suffers, and the vehicle then takes a quarter of the damage itself.
void Vehicle::OnCollisionEnter(const Collision& aCollision) {
  if (vehicleData.destroyed || aCollision.contactCount() == 0 || !aCollision.gameObject) return;
  const ContactPoint& contact = aCollision.GetContact(0);
  HitData hit;
  hit.result = true;
  hit.position = contact.point;
  hit.gameObject = aCollision.gameObject;
  ProjectileData data;
  data.direction = -Vec3::Normalized(speed);
  data.position = contact.point;
  // Only the speed along the contact normal counts, so sliding past a wall does little. With a
  // mass of 1500 and 10 m/s head on, push is 15, damage 0.15 and strength 0.3.
  const float push = Vec3::Dot(contact.normal, aCollision.relativeVelocity) * (float(vehicleData.mass) / 1000.0f);
  data.damage = std::fabs(push / 100.0f);
  data.strength = std::fabs(push / 50.0f);

  GameObject* other = aCollision.gameObject;
  const int layer = other->layer;
  // The driver's real crashes are worth a line, not kerbs and nudges.
  if (vehicleInUseData.inUse && std::fabs(push) * 1000.0f / std::max(1.0f, float(vehicleData.mass)) > CrashSpeed)
    Debug::Log("[Vehicle] Crash into " + other->name + " at " +
               std::to_string(int(std::lround(std::fabs(Vec3::Dot(contact.normal, aCollision.relativeVelocity))))) + " m/s");
  if (layer == GameLayers::Enemies) {
    Character* enemy = other->GetComponentInParent<Character>();
    // Anyone else on this layer ends the collision here, without damage to the vehicle either.
    if (!enemy || !enemy->IsEnemy()) return;
    // A fixed amount in place of the crash value. The vehicle's own quarter is then 1.25, or 0.125
    // while in use.
    data.damage = 5.0f;
    enemy->Damage(data, hit);
    // Running people over does not slow the vehicle down.
    if (Rigidbody* body = rigidBody.get()) body->set_velocity(speed);
  } else if (layer == GameLayers::Destructibles || layer == GameLayers::Buildings) {
    if (DamageReceiver* r = other->GetComponentInParent<DamageReceiver>();
        r && r->ReceiverKind() == DamageReceiver::Kind::Destructible)
      r->Damage(data, hit);
    ImpactManager::AddImpact("VehicleCollision", hit);
  } else if (layer == VehicleManager::VehicleLayer()) {
    // The collider hit may belong to a part, so the search climbs to the topmost object on the
    // vehicle layer, where the Vehicle component is expected.
    GameObject* top = GenericFunctionsScript::FindTopParentInCurrentLayer(other, layer);
    if (Vehicle* v = top ? top->GetComponent<Vehicle>() : nullptr) v->Damage(data, hit);
    ImpactManager::AddImpact("VehicleCollision", hit);
  }
  // Also reached for layers not named above, such as plain ground.
  data.damage *= 0.25f;
  Damage(data, hit);
}

void Vehicle::OnTriggerEnter(Collider* aOther) {
  if (!aOther || aOther->gameObject()->layer != GameLayers::Water) return;
  ProjectileData drowned;
  drowned.damage = 1000.0f;
  // Calls Kill directly, so neither the remaining health nor the reduction for a vehicle in use
  // matters. The 1000 is not subtracted from anything; it only reaches the subclass through
  // KillSpecific.
  Kill(drowned, HitData());
}

}  // namespace gorsan
