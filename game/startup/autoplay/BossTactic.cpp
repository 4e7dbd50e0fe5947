#include "game/startup/autoplay/BossTactic.h"
#include "game/data/GameLayers.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/characters/Gorsan.h"
#include "game/missions/MissionManager.h"
#include "game/missions/PickUp.h"
#include "game/missions/PickUpManager.h"
#include "game/missions/Spawner.h"
#include "game/missions/SpawnerManager.h"
#include "game/characters/Boss.h"
#include "game/characters/CharacterBossInput.h"
#include "game/characters/CharacterManager.h"
#include "game/startup/autoplay/AutoplayBot.h"

namespace gorsan {

using namespace engine;

namespace {
constexpr float kChest = 1.3f;

Boss* LivingBoss(GameObject& go) {
  Boss* b = go.GetComponent<Boss>();
  return b && !b->IsDead() ? b : nullptr;
}

bool Standing(const Boss& boss) {
  const CharacterBossInput* ai = boss.bossInput();
  using S = CharacterBossInput::States;
  return ai && (ai->state == S::ATTACK || ai->state == S::TAUNT || ai->state == S::WAIT);
}

const GameObject* NearestHealth(Vector3 here) {
  const GameObject* best = nullptr;
  float bestDistance = BossTactic::HealthReach;
  for (const Ref<GameObject>& p : PickUpManager::pickUps) {
    const GameObject* go = p.get();
    const PickUp* pickUp = go && go->activeInHierarchy() ? go->GetComponent<PickUp>() : nullptr;
    if (!pickUp || pickUp->pickUp.rfind("Health", 0) != 0) continue;
    const float d = Vec3::Distance(go->transform()->position(), here);
    if (d < bestDistance) {
      bestDistance = d;
      best = go;
    }
  }
  return best;
}
}  // namespace

namespace {
// The placed spawner that brings the mission's boss, while it still has him to send.
GameObject* BossSpawner() {
  const std::string& boss = MissionManager::missionData.target;
  for (const Ref<GameObject>& s : SpawnerManager::spawners) {
    GameObject* go = s.get();
    const Spawner* spawner = go ? go->GetComponent<Spawner>() : nullptr;
    if (!spawner || spawner->spawnerData.type != SPAWNER_TYPES::Enemy || spawner->spawnerData.amount <= 0) continue;
    if (spawner->spawnerData.subType == boss && CharacterManager::IsBossType(boss)) return go;
  }
  return nullptr;
}
}  // namespace

AutoplayTarget BossTactic::Choose(AutoplayBot& bot) {
  AutoplayTarget best;
  GameObject* holder = CharacterManager::characterHolder.get();
  if (!holder) return best;
  const Vector3 here = bot.HeroPosition();
  // Not here yet: where he will come from, after everyone else about.
  if (GameObject* spawner = BossSpawner())
    best = {spawner, Vec3::Distance(spawner->transform()->position(), here) + Asleep};
  for (Transform* child : holder->transform()->children()) {
    GameObject* go = child->gameObject();
    const Boss* boss = go->activeInHierarchy() ? LivingBoss(*go) : nullptr;
    if (!boss) continue;
    // Asleep he waits: his guards, whoever is about, are dealt with before he is woken.
    const float priority = Vec3::Distance(child->position(), here) + (boss->bossData.active ? -Preference : Asleep);
    if (priority < best.priority) best = {go, priority};
  }
  return best;
}

bool BossTactic::StillThere(GameObject& aTarget) const {
  return LivingBoss(aTarget) != nullptr || (aTarget.GetComponent<Spawner>() && &aTarget == BossSpawner());
}

std::string BossTactic::Label(GameObject& aTarget) const {
  const Boss* b = aTarget.GetComponent<Boss>();
  if (!b) return MissionManager::missionData.target + " (to come)";
  return b->bossData.active ? b->type + " (stage " + std::to_string(b->bossData.currentStage + 1) + ")"
                            : b->type + " (asleep)";
}

void BossTactic::Band(const Boss& aBoss, float& aNear, float& aFar) {
  if (aBoss.type == "EnemyJuggernaut") {
    aNear = 16.0f;
    aFar = 28.0f;
  } else {
    aNear = 10.0f;
    aFar = 22.0f;
  }
}

void BossTactic::Fight(AutoplayBot& bot, GameObject& aTarget) {
  const Vector3 at = aTarget.transform()->position();
  const Boss* awaited = aTarget.GetComponent<Boss>();
  if (!awaited) {
    // His spawner sends him once the hero is near.
    bot.WalkTo(at);
    return;
  }
  const Boss& boss = *awaited;
  const Vector3 aimPoint = at + Vector3(0.0f, kChest, 0.0f);
  const float distance = Vec3::Distance(aimPoint, bot.HeroPosition());
  if (!boss.bossData.active) {
    // Shots do nothing yet: into his arena, where his trigger waits.
    if (distance > WakeDistance) bot.WalkTo(at);
    else bot.Stand();
    return;
  }
  // Hurt: a health kit near enough comes first; the boss's aim is poor on the move.
  const CharacterData& self = *bot.Hero().characterData;
  if (self.health < HurtBelow * self.maxHealth)
    if (const GameObject* kit = NearestHealth(bot.HeroPosition())) {
      bot.GoTo(kit->transform()->position());
      return;
    }
  float nearest = 0.0f, farthest = 0.0f;
  Band(boss, nearest, farthest);
  // Far off (he walked away, or the fight started at the arena's edge): back to him first.
  if (distance > farthest + CatchUp) {
    bot.WalkTo(at);
    return;
  }
  const float error = bot.Aim(aimPoint);
  bot.KeepDistance(distance, std::max(nearest, bot.NearestSafeShot()), farthest);
  // A grenade only at a boss who stands on the hero's level: one on the move or up on a
  // platform makes it bounce back from what is in between.
  if (Standing(boss) && std::fabs(at.y - bot.HeroPosition().y) < 1.0f && bot.ThrowGrenade(at, distance, error))
    Debug::Log("[Autoplay] Grenade at " + boss.type);
  const bool clear = bot.ClearShot(distance, GameLayers::Enemies);
  bot.Shoot(error <= AutoplayBot::FireCone && distance < 70.0f, clear);
}

}  // namespace gorsan
