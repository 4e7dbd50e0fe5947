#include "game/startup/autoplay/EnemyOnFootTactic.h"

#include "game/data/GameLayers.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/characters/Boss.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Gorsan.h"
#include "game/missions/MissionManager.h"
#include "game/startup/autoplay/AutoplayBot.h"

namespace gorsan {

using namespace engine;

namespace {
constexpr float kChest = 1.2f;

Character* LivingEnemy(GameObject& go) {
  Character* c = go.GetComponent<Character>();
  return c && c->IsEnemy() && !c->IsDead() ? c : nullptr;
}
}  // namespace

AutoplayTarget EnemyOnFootTactic::Choose(AutoplayBot& bot) {
  AutoplayTarget best;
  GameObject* holder = CharacterManager::characterHolder.get();
  if (!holder) return best;
  const Vector3 here = bot.HeroPosition();
  // A tank's gun does not reach a man close by, and its armour keeps him: in one, only the men
  // the mission counts are worth his while.
  const bool armoured = bot.Hero().vehicleData.isInVehicle;
  for (Transform* child : holder->transform()->children()) {
    GameObject* go = child->gameObject();
    if (!go->activeInHierarchy()) continue;
    const Character* c = LivingEnemy(*go);
    // A boss is the boss tactic's: asleep he is no target for a gun.
    if (!c || go->GetComponent<Boss>()) continue;
    const float d = Vec3::Distance(child->position(), here);
    if (armoured && !MissionManager::CountsForTarget(c->type)) continue;
    // What the mission counts first, unless something else is close enough to hurt. The one it
    // fights already, unless another is clearly nearer, and a threat until it has backed well
    // off: no dithering between two (a man at the edge of the threat and the mark beyond).
    const bool current = bot.IsCurrentTarget(go);
    const bool threat = d < Threat + (current ? ThreatLeft : 0.0f);
    float priority = MissionManager::CountsForTarget(c->type) || threat ? d : d + 200.0f;
    if (current) priority -= 5.0f;
    if (priority < best.priority) best = {go, priority};
  }
  return best;
}

bool EnemyOnFootTactic::StillThere(GameObject& aTarget) const { return LivingEnemy(aTarget) != nullptr; }

std::string EnemyOnFootTactic::Label(GameObject& aTarget) const {
  const Character* c = aTarget.GetComponent<Character>();
  return c ? c->type : aTarget.name;
}

void EnemyOnFootTactic::Fight(AutoplayBot& bot, GameObject& aTarget) {
  const Character& enemy = *aTarget.GetComponent<Character>();
  const Vector3 at = aTarget.transform()->position();
  const Vector3 aimPoint = at + Vector3(0.0f, kChest, 0.0f);
  const float error = bot.Aim(aimPoint);
  const float distance = Vec3::Distance(aimPoint, bot.HeroPosition());
  bot.KeepDistance(distance, TooClose, FarEnough);
  // Grenades are kept for the tough ones the pistol takes long over.
  if (enemy.characterData->health >= 100.0f && bot.ThrowGrenade(at, distance, error))
    Debug::Log("[Autoplay] Grenade at " + enemy.type);
  // Shoots only what it aims at, and not a wall between.
  const bool clear = bot.ClearShot(distance, GameLayers::Enemies);
  bot.Shoot(error <= AutoplayBot::FireCone && distance < 70.0f, clear);
}

}  // namespace gorsan
