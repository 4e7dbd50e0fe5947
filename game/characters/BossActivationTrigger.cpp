/*
 * Listens for the hero entering or standing in the volume and sets the active flag that
 * Boss::Damage and CharacterBossInput::Think wait for. Both trigger events end in TryWake, which
 * checks the collider, finds the boss by name and then switches its own object off.
 */
#include "game/characters/BossActivationTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/characters/Boss.h"
#include "game/characters/EnemyLinks.h"
#include "game/characters/Gorsan.h"
#include "game/data/Scripts.h"

namespace gorsan {

using namespace engine;

bool BossActivationTrigger::IsHeroCollider(const Collider* aCollider) {
  Gorsan* hero = Scripts::gorsan.get();
  const GameObject* go = aCollider ? aCollider->gameObject() : nullptr;
  if (!hero || !go) return false;
  // In a vehicle the hero's own collider no longer counts; the vehicle's object or any child of it
  // does.
  if (!hero->vehicleData.isInVehicle) return go == hero->gameObject();
  const GameObject* vehicle = hero->vehicleData.vehicle.get();
  return vehicle && (go == vehicle || go->transform()->IsChildOf(vehicle->transform()));
}

Boss* BossActivationTrigger::MissionBoss() {
  const std::string target = EnemyLinks::missionTarget ? EnemyLinks::missionTarget() : std::string();
  if (target.empty()) return nullptr;
  GameObject* body = GameObject::Find(target + "_Prefab");
  Boss* boss = body ? body->GetComponent<Boss>() : nullptr;
  return boss && !boss->IsDead() ? boss : nullptr;
}

void BossActivationTrigger::OnTriggerEnter(Collider* other) {
  // A fresh entry drops any wait left from an earlier failed try.
  nextTry_ = -1.0f;
  TryWake(other);
}

void BossActivationTrigger::OnTriggerStay(Collider* other) { TryWake(other); }

void BossActivationTrigger::TryWake(Collider* other) {
  if (Time::time < nextTry_ || !IsHeroCollider(other)) return;
  Boss* boss = MissionBoss();
  if (!boss) {
    // Stay events can come in quick succession, so a failed search at time 10.0 blocks the next
    // one until 10.25.
    nextTry_ = Time::time + RetryEvery;
    return;
  }
  Debug::Log("[BossActivationTrigger] BossTrigger activated: " + gameObject()->name);
  boss->bossData.active = true;
  gameObject()->SetActive(false);
}

}  // namespace gorsan
