/*
 * Runs one expanding blast as a component. Initialize copies the record and prepares one
 * projectile and one hit record, which Touch refills for each object before passing them to
 * AreaDamageManager::AreaDamage. Update first applies the current radius and damage, then ages the
 * blast, so the first frame works with the starting values. The decayed damage is also the end
 * signal: once it reaches zero, the next unpaused Update destroys the object.
 */
#include "game/combat/effects/AreaDamage.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/data/Data.h"
#include "game/data/Loader.h"

namespace gorsan {

using namespace engine;

void AreaDamage::Initialize(const AreaDamageData& aData, GameObject* aSender) {
  areaDamageData = aData;
  damagedList.clear();
  hitData = HitData();
  projectileData = ProjectileData();
  // The fill comes first so that the position, direction, sender and strength of this area
  // overwrite whatever it wrote to those fields.
  ProjectileManager::FillProjectileData("AreaDamage", projectileData);
  projectileData.startPosition = aData.position;
  projectileData.direction = Vec3::up;
  projectileData.sender = aSender;
  projectileData.strength = aData.strength;
  transform()->set_position(aData.position);

  if (AreaDamageManager::areaDamageDebug) {
    GameObject* ball = CreatePrimitive(PrimitiveType::Sphere, "AreaDamageSphere");
    sphereMaterial = Loader::LoadMaterial("Effects/AreaDamageDebug_Material");
    if (!sphereMaterial) sphereMaterial = Material::Create("AreaDamageDebug", Color(1, 0.3f, 0.1f, 0.3f));
    sphereMaterial->blendMode = BlendMode::Transparent;
    if (auto* r = ball->GetComponent<MeshRenderer>()) r->set_sharedMaterial(sphereMaterial);
    ball->transform()->SetParent(transform(), false);
    // The scale is a diameter, hence twice the radius: a start radius of 3 gives a scale of 6.
    ball->transform()->set_localScale(Vector3(areaDamageData.radius * 2.0f));
    sphere = ball;
  }
}

// Compares object identity, so an object with several colliders is still touched once, while a
// child object with its own collider counts separately.
bool AreaDamage::AlreadyDamaged(const GameObject* object) const {
  return std::any_of(damagedList.begin(), damagedList.end(), [&](const Ref<GameObject>& r) { return r.get() == object; });
}

// Pushes the object if it has a Rigidbody, then records it and passes the damage on. It is listed
// whatever its layer, so an object that the manager ignores is still pushed just once.
void AreaDamage::Touch(GameObject* object) {
  AreaDamageData& a = areaDamageData;
  const Vector3 at = object->transform()->position();
  if (Rigidbody* body = object->GetComponent<Rigidbody>()) {
    // Pushed away from a point below the centre: things fly outward and upward.
    const Vector3 push = Vec3::Normalized(at - (a.position - Vec3::up * 7.0f));
    // Force grows with the body's mass and fades with the blast's age. Mass 2, strength 5 and half
    // the life left give 2 * 5 * 8 * 0.5 = 40.
    const float s = body->mass() * a.strength * 8.0f * a.lifePercentage;
    body->AddForce(push * s);
    // Turns the push by 70 to 110 degrees about the vertical, so the torque axis lies roughly
    // across the flight path and the body tumbles.
    const float angle = float(Random::Range(-20, 21) + 90);
    body->AddTorque((Quat::AngleAxis(angle, Vec3::up) * push) * s);
  }
  projectileData.damage = a.damage;
  projectileData.lifePercentage = a.lifePercentage;
  projectileData.direction = Vec3::Normalized(at - a.position);
  hitData.gameObject = object;
  damagedList.emplace_back(object);
  AreaDamageManager::AreaDamage(projectileData, hitData);
}

void AreaDamage::Update() {
  if (Data::pause) return;
  AreaDamageData& a = areaDamageData;
  // Tested before the overlap query, so the step that brought the damage to zero or below never
  // touches an object with those values.
  if (a.damage <= 0.0f) {
    engine::Destroy(gameObject());
    return;
  }
  Physics::OverlapSphere(a.position, a.radius, overlaps_, layerMask);
  for (int i = int(overlaps_.size()) - 1; i >= 0; --i) {
    Collider* c = overlaps_[size_t(i)];
    GameObject* object = c ? c->gameObject() : nullptr;
    if (!object || AlreadyDamaged(object)) continue;
    Touch(object);
  }
  if (GameObject* ball = sphere.get()) {
    ball->transform()->set_localScale(Vector3(a.radius * 2.0f));
    if (sphereMaterial) sphereMaterial->color.a = 0.5f * a.lifePercentage;
  }
  a.lifeTime -= Time::deltaTime;
  // A source lifetime of 0 gives 0 here instead of a division by zero, so such an area works for a
  // single frame.
  a.lifePercentage = a.sourceLifeTime > 0.0f ? a.lifeTime / a.sourceLifeTime : 0.0f;
  const float growth = std::max(0.0f, 1.0f - a.lifePercentage);
  a.damage = a.sourceDamage * a.lifePercentage;
  // With start 3, size 12 and lifetime 0.3, after 0.1 seconds a third of the life is gone: the
  // radius is 3 + 0.333 * 12 = 7 and a source damage of 10 has dropped to about 6.7.
  a.radius = a.start + growth * a.size;
}

void AreaDamage::OnDestroy() {
  if (GameObject* ball = sphere.get()) engine::Destroy(ball);
}

}  // namespace gorsan
