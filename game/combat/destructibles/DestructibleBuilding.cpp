/*
 * Brings a building down through a state machine stepped by Update. Damage only lowers health and,
 * at zero, sets HIT_DESTROY and enables the component; the next Update runs StartCollapse, and
 * later ones run Sink until Kill removes the building and releases its contents. Position, height
 * and bounds taken in InitializeSpecific are the reference for the shaking, the depth and the
 * explosions, so they must be set before the first lethal hit.
 */
#include "game/combat/destructibles/DestructibleBuilding.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/SceneObjectExtensions.h"
#include "game/combat/destructibles/DestructibleManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/data/Data.h"
#include "game/data/Loader.h"

namespace gorsan {

using namespace engine;

namespace {
// An integer from min up to but not including max; an empty range gives its minimum.
int RangeOrMinimum(int aMin, int aMax) { return aMax > aMin ? Random::Range(aMin, aMax) : aMin; }
}  // namespace

void DestructibleBuilding::InitializeSpecific() {
  // Replaces the prop layer that the base Initialize set just before this call.
  gameObject()->layer = DestructibleManager::buildingLayer;
  if (const MeshRenderer* renderer = gameObject()->GetComponent<MeshRenderer>(); renderer && renderer->mesh) {
    sourcePosition = transform()->position();
    bounds = renderer->mesh->bounds();
    height = bounds.size().y;
  }
  state = State::INACTIVE;
}

void DestructibleBuilding::Damage(const ProjectileData& aProjectileData, const HitData&) {
  // Once the collapse is under way (or asked for) further hits change nothing.
  if (destructibleData.destroyed || state == State::HIT_DESTROY) return;
  destructibleData.health -= aProjectileData.damage;
  if (destructibleData.health <= 0.0f) {
    state = State::HIT_DESTROY;
    // Wakes Update, which the base Initialize had switched off; the collapse starts there and not
    // inside the hit.
    set_enabled(true);
  }
}

void DestructibleBuilding::Update() {
  if (Data::pause || state == State::INACTIVE) return;
  switch (state) {
    case State::ACTIVE:
      shakeIntensity = 0.0f;
      transform()->set_position(sourcePosition);
      state = State::INACTIVE;
      set_enabled(false);
      break;
    case State::HIT_SHAKE:
      shakeIntensity = ShakeStart;
      state = State::SHAKE;
      break;
    case State::SHAKE:
      shakeVector = RandomHorizontal();
      transform()->set_position(sourcePosition + shakeVector);
      // From 1.5 at 13.33 a second the shake lasts about 0.11 seconds, after which ACTIVE puts the
      // building back in place.
      shakeIntensity = std::max(0.0f, shakeIntensity - Time::deltaTime * ShakeFade);
      if (shakeIntensity <= 0.0f) state = State::ACTIVE;
      break;
    case State::HIT_DESTROY: StartCollapse(); break;
    case State::DESTROY: Sink(); break;
    default: break;
  }
}

Vector3 DestructibleBuilding::RandomHorizontal() const {
  Vector3 v = Random::onUnitSphere() * shakeIntensity;
  v.y = 0.0f;
  const float length = Vec3::Magnitude(v);
  // A draw straight up or down has no horizontal part: take any horizontal direction instead.
  if (length < 1e-5f) return Vector3(1.0f, 0.0f, 0.0f);
  // The result has length 1 whatever the intensity, so Sink can scale it with its own factor.
  return v / length;
}

void DestructibleBuilding::KillChildren() {
  // Gathered first, because a prop's Kill moves it under the debris holder and changes the tree.
  std::vector<DamageReceiver*> below;
  gameObject()->GetComponentsInChildren(below, true);
  for (DamageReceiver* r : below) {
    // The search also returns the building itself, and its own Kill would remove it before it
    // could sink.
    if (r == static_cast<DamageReceiver*>(this)) continue;
    if (r->ReceiverKind() == Kind::Vehicle) {
      r->Kill();
    } else if (auto* prop = dynamic_cast<Destructible*>(r)) {
      // Kill is virtual: a plain prop breaks into debris, while another building below this one is
      // removed without sinking.
      prop->Kill();
    }
  }
}

void DestructibleBuilding::StartCollapse() {
  Debug::Log("[DestructibleBuilding] Collapse " + gameObject()->name);
  KillChildren();
  shakeIntensity = ShakeStart;
  state = State::DESTROY;
  // Set at the start of the collapse, so NearestStanding already skips a building that is still
  // sinking.
  destructibleData.destroyed = true;

  if (GameObject* dust = Loader::LoadSceneObject("Effects/BuildingDestructionEmitter_Prefab")) {
    dust->transform()->set_position(transform()->position());
    dust->transform()->set_rotation(transform()->rotation());
    const Vector3 size = bounds.size();
    dust->transform()->set_localScale({size.x + 3.5f, 1.0f, size.z + 3.5f});
    destructionEmitter = dust;
  }
  Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
  if (!body) body = gameObject()->AddComponent<Rigidbody>();
  // Sink moves the transform by hand, so gravity and collisions must not move the body as well.
  body->set_isKinematic(true);
}

void DestructibleBuilding::Sink() {
  Vector3 position = transform()->position();
  const float sunk = sourcePosition.y - position.y;
  // Fades the shake with depth: 10 sunk out of a height of 40 gives 0.75. The first test guards
  // the division.
  const float factor = height > 0.0f ? std::max(0.0f, 1.0f - sunk / height) : 0.0f;
  shakeVector = RandomHorizontal();
  // Rebuilt from the source x and z each time, so the offsets do not add up to a drift.
  position = Vector3(sourcePosition.x, position.y, sourcePosition.z) + shakeVector * factor;
  transform()->set_position(position);

  if (Time::frameCount % ExplosionEveryFrames == 0) {
    // Picks a point on a rectangle 2.5 units outside the bounds: one axis is fixed to a side, the
    // other is random.
    const float ex = bounds.extents.x + 2.5f, ez = bounds.extents.z + 2.5f;
    Vector3 local{0.0f};
    if (Random::value() <= 0.5f) {
      local.z = Random::Range(-ez, ez);
      local.x = Random::value() > 0.5f ? ex : -ex;
    } else {
      local.x = Random::Range(-ex, ex);
      local.z = Random::value() <= 0.5f ? -ez : ez;
    }
    // For a building that began at y 0, with 10 sunk and a height of 40, this draws 10 to 39 and
    // leaves out the part already below the start level. At full depth the range is empty and its
    // minimum is used.
    local.y = float(RangeOrMinimum(int(std::fabs(sourcePosition.y - std::fabs(position.y))), int(height)));
    ExplosionManager::AddExplosion("DefaultSmall", transform()->TransformPoint(local));
  }

  if (position.y <= sourcePosition.y - height) {
    Kill();
    return;
  }
  // At 7.5 a second a height of 30 takes 4 seconds to sink.
  position.y -= Time::deltaTime * SinkSpeed;
  transform()->set_position(position);
}

void DestructibleBuilding::Kill() {
  // Keeps a second call from releasing the contents and reporting the score again.
  if (state == State::DEAD) return;
  state = State::DEAD;
  destructibleData.destroyed = true;
  set_enabled(false);
  if (GameObject* dust = destructionEmitter.get()) {
    // Let the dust settle before it goes.
    SceneObjectExtensions::SetEmissionInChildren(dust, false);
    engine::Destroy(dust, 1.2f);
  }
  // Destroying the building takes everything still below it along.
  engine::Destroy(gameObject());
  Debug::Log("[DestructibleBuilding] Destroyed " + gameObject()->name);
  // Uses the source position, since after a full collapse the building itself lies a whole height
  // lower.
  Release(sourcePosition, std::max(bounds.extents.x, bounds.extents.z));
}

}  // namespace gorsan
