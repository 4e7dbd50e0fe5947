#include "game/startup/AutoplayBot.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputModule.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Physics.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Gorsan.h"
#include "game/missions/MissionManager.h"
#include "game/missions/PickUpManager.h"
#include "game/missions/Spawner.h"
#include "game/missions/SpawnerManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"

namespace gorsan {

using namespace engine;

namespace {

constexpr float kChest = 1.2f;

float PitchOf(Vector3 v) { return std::asin(Mathf::Clamp(Vec3::Normalized(v).y, -1.0f, 1.0f)) * Mathf::Rad2Deg; }
float YawOf(Vector3 v) { return std::atan2(v.x, v.z) * Mathf::Rad2Deg; }

}  // namespace

void AutoplayBot::Start() {
  input_ = World::Current() ? World::Current()->FindModule<InputModule>() : nullptr;
  const MissionData& m = MissionManager::missionData;
  Debug::Log("[Autoplay] Playing mission " + std::to_string(m.mission) + ": " + m.target + " x " +
             std::to_string(m.targetAmount));
}

void AutoplayBot::OnDisable() { Stand(); }

void AutoplayBot::Update() {
  if (Data::pause) return;
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero || hero->IsDead() || !hero->allowInput || !MissionManager::missionInProgress) {
    Stand();
    return;
  }
  const float dt = Time::deltaTime;
  rethink_ -= dt;
  Character* target = target_ ? target_->GetComponent<Character>() : nullptr;
  const bool rethink = !target || target->IsDead() || rethink_ <= 0.0f;
  if (rethink) {
    rethink_ = RethinkEvery;
    Character* chosen = ChooseTarget(*hero);
    if (chosen && chosen->gameObject() != target_.get()) {
      const float d = Vec3::Distance(chosen->transform()->position(), hero->transform()->position());
      Debug::Log("[Autoplay] Engaging " + chosen->type + " at " + std::to_string(int(d)) + " m");
    }
    target = chosen;
    target_ = chosen ? chosen->gameObject() : nullptr;
  }
  // Hurt, with something to pick up near: that first. Nobody to fight: what lies around, then
  // where the enemies come from.
  const CharacterData& self = *hero->characterData;
  const float targetDistance =
      target ? Vec3::Distance(target->transform()->position(), hero->transform()->position()) : Mathf::Infinity;
  // Hurt with nobody close: fetch health. With someone close, fight it out.
  const bool hurt = self.health < 0.45f * self.maxHealth && targetDistance > 15.0f;
  BulletTime(*hero, target != nullptr);
  if (!target || hurt) {
    if (rethink) FindDestination(*hero, hurt ? 25.0f : 40.0f);
    if (hasDestination_ && (!target || hurt)) {
      GoTo(*hero, destination_, dt);
      return;
    }
  }
  if (!target) {
    // Nothing left to go to: look around where he stands.
    Stand();
    SetAxis("Mouse X", 0.3f, mouseX_);
    return;
  }

  const Vector3 aimPoint = target->transform()->position() + Vector3(0.0f, kChest, 0.0f);
  float error = 180.0f;
  Aim(*hero, aimPoint, error);
  const float distance = Vec3::Distance(aimPoint, hero->transform()->position());
  Move(*hero, distance, dt);
  Grenade(*hero, *target, distance, error);

  // Shoots only what it aims at, and not a wall between.
  const HitData& aim = hero->hitData;
  const bool clear = !aim.result || (aim.gameObject && aim.gameObject->layer == Layers::Enemies) ||
                     aim.distance >= distance - 1.5f;
  // A rocket that bursts on something near (a lamp post in the way) takes the hero with it.
  const bool ownBlast = hero->currentWeapon == WEAPONS::Rpg && aim.result && aim.distance < 16.0f;
  SetButton("Fire1", error <= FireCone && clear && !ownBlast && distance < 70.0f, fire_);
  coverTime_ = clear ? std::max(0.0f, coverTime_ - dt) : coverTime_ + dt;
}

void AutoplayBot::FindDestination(Gorsan& hero, float aPickUpReach) {
  const Vector3 here = hero.transform()->position();
  hasDestination_ = false;
  float best = aPickUpReach;
  for (const Ref<GameObject>& p : PickUpManager::pickUps) {
    GameObject* go = p.get();
    if (!go || !go->activeInHierarchy()) continue;
    const float d = Vec3::Distance(go->transform()->position(), here);
    if (d < best) {
      best = d;
      destination_ = go->transform()->position();
      hasDestination_ = true;
    }
  }
  if (hasDestination_) return;
  // The nearest spawner that still has enemies to send, until well inside its range.
  best = Mathf::Infinity;
  for (const Ref<GameObject>& s : SpawnerManager::spawners) {
    const Spawner* spawner = s ? s->GetComponent<Spawner>() : nullptr;
    if (!spawner || !spawner->spawnerActive) continue;
    const SpawnerData& data = spawner->spawnerData;
    if (data.type != SPAWNER_TYPES::Enemy || (data.amount <= 0 && !data.unlimitedAmount)) continue;
    const Vector3 at = s->transform()->position();
    const float d = Vec3::Distance(at, here);
    if (d < data.range * 0.6f || d >= best) continue;
    best = d;
    destination_ = at;
    hasDestination_ = true;
  }
}

void AutoplayBot::GoTo(Gorsan& hero, Vector3 aPoint, float dt) {
  float error = 180.0f;
  Aim(hero, aPoint + Vector3(0.0f, 1.5f, 0.0f), error);
  SetButton("Fire1", false, fire_);
  SetButton("Fire2", false, fire2_);
  // Turn first, then walk straight there.
  if (error >= 30.0f) {
    SetAxis("Vertical", 0.0f, vertical_);
    SetAxis("Horizontal", 0.0f, horizontal_);
    return;
  }
  Move(hero, FarEnough + Vec3::Distance(aPoint, hero.transform()->position()), dt);
}

Character* AutoplayBot::ChooseTarget(Gorsan& hero) const {
  GameObject* holder = CharacterManager::characterHolder.get();
  if (!holder) return nullptr;
  const Vector3 here = hero.transform()->position();
  Character* best = nullptr;
  float bestScore = Mathf::Infinity;
  for (Transform* child : holder->transform()->children()) {
    GameObject* go = child->gameObject();
    if (!go->activeInHierarchy()) continue;
    Character* c = go->GetComponent<Character>();
    if (!c || !c->IsEnemy() || c->IsDead()) continue;
    const float d = Vec3::Distance(child->position(), here);
    // What the mission counts first, unless something else is close enough to hurt.
    const bool counts = MissionManager::CountsForTarget(c->type);
    float score = counts || d < 15.0f ? d : d + 200.0f;
    // The one it fights already, unless another is clearly nearer: no dithering between two.
    if (go == target_.get()) score -= 5.0f;
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  }
  return best;
}

void AutoplayBot::Aim(Gorsan& hero, Vector3 aPoint, float& anError) {
  // The hero shoots along the camera's view; without a camera, level from his eyes.
  GameObject* cameraObject = hero.cameraObject.get();
  const Transform* eye = cameraObject ? cameraObject->transform() : hero.transform();
  const Vector3 forward = eye->forward();
  Vector3 to = aPoint - (cameraObject ? eye->position() : eye->position() + Vector3(0.0f, 1.6f, 0.0f));
  if (!cameraObject) to.y = 0.0f;
  anError = Vec3::Angle(forward, to);
  // Half of the error each frame: the turn lands a frame later, so this never overshoots.
  const float sensitivity = std::max(0.01f, GameData::mouseSensitivity);
  const float yaw = Mathf::DeltaAngle(YawOf(forward), YawOf(to));
  const float pitch = PitchOf(to) - PitchOf(forward);
  SetAxis("Mouse X", Mathf::Clamp(0.5f * yaw / (sensitivity * 10.0f), -3.0f, 3.0f), mouseX_);
  const float up = GameData::invertMouse ? -1.0f : 1.0f;
  SetAxis("Mouse Y", Mathf::Clamp(up * 0.5f * pitch / (sensitivity * 2.0f), -3.0f, 3.0f), mouseY_);
}

void AutoplayBot::Move(Gorsan& hero, float aDistance, float dt) {
  // Until a thrown grenade has burst, he stays out of where it lands.
  holdStill_ = std::max(0.0f, holdStill_ - dt);
  if (holdStill_ > 0.0f) {
    SetAxis("Vertical", 0.0f, vertical_);
    SetAxis("Horizontal", 0.0f, horizontal_);
    return;
  }
  float forward = 0.0f;
  if (aDistance > FarEnough) forward = 1.0f;
  else if (aDistance < TooClose) forward = -0.6f;
  // Side steps while fighting spoil the enemies' aim.
  strafeTimer_ -= dt;
  if (strafeTimer_ <= 0.0f) {
    strafeTimer_ = 1.3f;
    strafe_ = -strafe_;
  }
  float side = aDistance <= FarEnough ? strafe_ * 0.7f : 0.0f;
  // Something between them for a while (a tree, a car): step well aside and in for a clear line.
  if (coverTime_ > 1.0f) {
    side = strafe_;
    forward = std::max(forward, 0.5f);
  }

  // Blocked while trying to go somewhere: over it on the jetpack, or round it.
  const Vector3 here = hero.transform()->position();
  const float moved = Vec3::Distance(here, lastPosition_);
  lastPosition_ = here;
  const bool trying = forward != 0.0f || side != 0.0f;
  stuckTime_ = trying && moved < 0.02f ? stuckTime_ + dt : 0.0f;
  if (stuckTime_ > 0.6f && jetpackTime_ <= 0.0f) {
    jetpackTime_ = 0.8f;
    strafe_ = -strafe_;
    Debug::Log("[Autoplay] Blocked: up and over");
  }
  jetpackTime_ = std::max(0.0f, jetpackTime_ - dt);
  SetButton("Jump", jetpackTime_ > 0.0f, jump_);
  SetAxis("Vertical", forward, vertical_);
  SetAxis("Horizontal", side, horizontal_);
}

void AutoplayBot::Grenade(Gorsan& hero, const Character& aTarget, float aDistance, float anError) {
  grenadeCooldown_ -= Time::deltaTime;
  if (grenadeHeld_) {
    SetButton("Fire2", false, fire2_);
    grenadeHeld_ = false;
    return;
  }
  if (grenadeCooldown_ > 0.0f || !hero.explosive || hero.explosive->explosiveData.ammo <= 0) return;
  // Far enough not to be caught in the blast, near enough to throw there.
  // The grenade flies to where the aim ray ends: only with the aim on the target and that point
  // well away from him.
  if (aDistance < 14.0f || aDistance > 20.0f || anError > FireCone) return;
  const Vector3 at = aTarget.transform()->position();
  if (!hero.hitData.result || Vec3::Distance(hero.hitData.position, at) > 3.0f) return;
  // Nothing in the way (a lamp post or a tree would catch it close by, and cars burst).
  const Vector3 from = hero.transform()->position() + Vector3(0.0f, 1.5f, 0.0f);
  const Vector3 to = at + Vector3(0.0f, 1.0f, 0.0f);
  RaycastHit blocker;
  if (Physics::Raycast(from, Vec3::Normalized(to - from), blocker, Vec3::Distance(from, to) - 1.0f,
                       Layers::ProjectileMask & ~Layers::Bit(Layers::Enemies) & ~Layers::Bit(Layers::Gorsan)))
    return;
  // Kept for the tough ones the pistol takes long over.
  if (aTarget.characterData->health < 100.0f) return;
  grenadeCooldown_ = 4.0f;
  holdStill_ = 1.5f;
  grenadeHeld_ = true;
  SetButton("Fire2", true, fire2_);
  Debug::Log("[Autoplay] Grenade at " + aTarget.type);
}

void AutoplayBot::BulletTime(Gorsan& hero, bool aFighting) {
  // Slows the world when the fight turns bad: hurt, or three at once close by.
  int close = 0;
  if (aFighting && !bulletTime_)
    if (GameObject* holder = CharacterManager::characterHolder.get())
      for (Transform* child : holder->transform()->children()) {
        const Character* c = child->gameObject()->GetComponent<Character>();
        if (c && c->IsEnemy() && !c->IsDead() &&
            Vec3::Distance(child->position(), hero.transform()->position()) < 20.0f)
          ++close;
      }
  const CharacterData& self = *hero.characterData;
  const bool wanted = aFighting && (self.health < 0.5f * self.maxHealth || close >= 3);
  if (!bulletTime_ && wanted && self.bulletTimeAsPercentage > 0.6f) {
    bulletTime_ = true;
    Debug::Log("[Autoplay] Bullet time");
  } else if (bulletTime_ && (!aFighting || !hero.isInBulletTime && self.bulletTimeAsPercentage < 0.5f)) {
    bulletTime_ = false;
  }
  SetButton("GorsanTime", bulletTime_, bulletTimeHeld_);
}

void AutoplayBot::Stand() {
  SetAxis("Vertical", 0.0f, vertical_);
  SetAxis("Horizontal", 0.0f, horizontal_);
  SetAxis("Mouse X", 0.0f, mouseX_);
  SetAxis("Mouse Y", 0.0f, mouseY_);
  SetButton("Fire1", false, fire_);
  SetButton("Fire2", false, fire2_);
  SetButton("Jump", false, jump_);
  SetButton("GorsanTime", false, bulletTimeHeld_);
  bulletTime_ = false;
}

void AutoplayBot::SetAxis(const char* aName, float aValue, float& aLast) {
  if (aValue == aLast) return;
  aLast = aValue;
  InputEvent e;
  e.type = InputEvent::Type::AxisSet;
  e.name = aName;
  e.value = aValue;
  if (input_) input_->Queue(e);
  else VirtualInput::SetAxis(aName, aValue);
}

void AutoplayBot::SetButton(const char* aName, bool aDown, bool& aLast) {
  if (aDown == aLast) return;
  aLast = aDown;
  InputEvent e;
  e.type = aDown ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp;
  e.name = aName;
  if (input_) input_->Queue(e);
  else if (aDown) VirtualInput::SetButtonDown(aName);
  else VirtualInput::SetButtonUp(aName);
}

}  // namespace gorsan
