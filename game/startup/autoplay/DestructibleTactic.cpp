#include "game/startup/autoplay/DestructibleTactic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/Gorsan.h"
#include "game/combat/destructibles/Destructible.h"
#include "game/combat/destructibles/DestructibleManager.h"
#include "game/missions/MissionManager.h"
#include "game/startup/autoplay/AutoplayBot.h"

namespace gorsan {

using namespace engine;

namespace {
// Where to shoot: the middle of what is drawn, no higher than a man's chest above its foot
// (a building's middle may be far up behind its front).
Vector3 AimPoint(GameObject& aTarget, Vector3 aFrom) {
  const MeshRenderer* renderer = aTarget.GetComponent<MeshRenderer>();
  if (!renderer) return aTarget.transform()->position();
  const Bounds b = renderer->bounds();
  Vector3 at = b.ClosestPoint(Vector3(aFrom.x, b.min().y + 1.2f, aFrom.z));
  // Into the front a little, so the ray meets the surface and not its edge.
  at = Vec3::Lerp(at, b.center, 0.2f);
  at.y = std::min(b.center.y, b.min().y + 1.5f);
  return at;
}
}  // namespace

AutoplayTarget DestructibleTactic::Choose(AutoplayBot& bot) {
  const Vector3 here = bot.HeroPosition();
  GameObject* nearest = DestructibleManager::NearestStanding(MissionManager::missionData.target, here);
  if (!nearest) return {};
  const float d = Vec3::Distance(nearest->transform()->position(), here);
  // The one it shoots at already, unless another is clearly nearer: no dithering between two.
  GameObject* current = bot.CurrentTarget();
  const Destructible* currentPart = current ? current->GetComponent<Destructible>() : nullptr;
  if (currentPart && current != nearest && !currentPart->IsDestroyed() &&
      currentPart->destructible == nearest->GetComponent<Destructible>()->destructible) {
    const float dCurrent = Vec3::Distance(current->transform()->position(), here);
    if (dCurrent < d + 10.0f) return {current, dCurrent - 5.0f};
  }
  return {nearest, d};
}

bool DestructibleTactic::StillThere(GameObject& aTarget) const {
  const Destructible* part = aTarget.GetComponent<Destructible>();
  return part && !part->IsDestroyed();
}

std::string DestructibleTactic::Label(GameObject& aTarget) const {
  const Destructible* part = aTarget.GetComponent<Destructible>();
  return part ? part->destructible : aTarget.name;
}

void DestructibleTactic::Fight(AutoplayBot& bot, GameObject& aTarget) {
  const Vector3 here = bot.HeroPosition();
  const Vector3 aimPoint = AimPoint(aTarget, here);
  const float error = bot.Aim(aimPoint);
  const float distance = Vec3::Distance(aimPoint, here);
  const float near = std::max(SafeDistance, bot.NearestSafeShot());
  bot.KeepDistance(distance, near, std::max(FarEnough, near + 8.0f));
  const HitData& aim = bot.Hero().hitData;
  // On it, or on something beyond it; never into a wall in between.
  const bool clear = !aim.result || aim.gameObject.get() == &aTarget || aim.distance >= distance - 1.0f;
  if (bot.ThrowGrenade(aimPoint, distance, error)) Debug::Log("[Autoplay] Grenade at " + Label(aTarget));
  bot.Shoot(error <= AutoplayBot::FireCone && distance >= near * 0.8f, clear);
}

}  // namespace gorsan
