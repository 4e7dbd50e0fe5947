#include "game/characters/EnemyBody.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Character.h"
#include "game/characters/EnemyRagdoll.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/combat/weapons/Weapon.h"

namespace gorsan::EnemyBody {

using namespace engine;

void SetLayerRecursively(GameObject* go, int layer) {
  go->layer = layer;
  for (Transform* c : go->transform()->children()) SetLayerRecursively(c->gameObject(), layer);
}

void Aim(Character& c, CharacterInputController& input, Vector3 from, Vector3 along, float range,
         const Weapon* weapon) {
  // Starts outside its own capsule, so the ray never stops inside the character itself.
  c.ray.origin = from + along * 0.4f;
  c.ray.direction = along;
  const bool hit = Physics::Raycast(c.ray.origin, along, c.rayCastHit, range, c.layerMask);
  HitData& h = c.hitData;
  h = HitData();
  h.result = hit;
  h.position = hit ? c.rayCastHit.point : Vector3(0.0f);
  h.distance = hit ? Vec3::Distance(weapon && weapon->initialized ? weapon->bulletOrigin() : from, c.rayCastHit.point)
                   : 0.0f;
  h.gameObject = hit && c.rayCastHit.collider ? c.rayCastHit.collider->gameObject() : nullptr;
  if (hit) h.direction = c.rayCastHit.normal;
  input.hitData = h;
}

void Fall(Animator* a, bool setFlag) {
  if (!a) return;
  const std::string death = "Death" + std::to_string(Random::Range(1, 5));
  if (a->layerCount() > 1) a->SetLayerWeight(1, 0.0f);
  if (setFlag) a->SetBool(death, true);
  a->Play(death);
}

void BlowAway(Character& c, const ProjectileData& shot) {
  GameObject* go = c.gameObject();
  if (Animator* a = c.animator.get()) Destroy(a);
  Transform* t = c.transform();
  const Vector3 from(shot.position.x, t->position().y, shot.position.z);
  if (Vec3::SqrMagnitude(from - t->position()) > 1e-6f) t->LookAt(from);
  if (t->childCount() < 2) return;
  GameObject* root = t->GetChild(1)->gameObject();
  // The physics root carries no collider while the body walks: shots hit the capsule only.
  if (!root->GetComponent<Collider>()) {
    auto* box = root->AddComponent<BoxCollider>();
    box->set_size(Vector3(0.45f, 1.7f, 0.3f));
    box->set_center(Vector3(0.0f, -0.1f, 0.0f));
  }
  auto* body = root->AddComponent<Rigidbody>();
  body->set_drag(0.9f);
  body->set_angularDrag(0.6f);
  if (auto* ragdoll = go->GetComponent<EnemyRagdoll>()) ragdoll->SetRagdoll(true);
  ImpactManager::ImpactForce(body, shot.direction, shot.strength);
}

}  // namespace gorsan::EnemyBody
