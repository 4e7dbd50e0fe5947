#include "game/startup/autoplay/AutoplayBot.h"
#include "game/data/GameLayers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputModule.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Gorsan.h"
#include "game/combat/destructibles/Destructible.h"
#include "game/combat/projectiles/Ballistic.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionManager.h"
#include "game/missions/PickUp.h"
#include "game/missions/PickUpManager.h"
#include "game/missions/Spawner.h"
#include "game/missions/SpawnerManager.h"
#include "game/startup/autoplay/StreetRoute.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/helicopters/Helicopter.h"

namespace gorsan {

using namespace engine;

namespace {

float PitchOf(Vector3 v) { return std::asin(Mathf::Clamp(Vec3::Normalized(v).y, -1.0f, 1.0f)) * Mathf::Rad2Deg; }
float YawOf(Vector3 v) { return std::atan2(v.x, v.z) * Mathf::Rad2Deg; }

// A car, a parked car, a red barrel, or another prop shot down to aWeak (a tree the fight has
// chewed up): what goes up at his next shot and bursts big enough to hurt him near by.
bool BurstsBig(const GameObject& go, float aWeak) {
  if (go.layer == GameLayers::Vehicles) return true;
  if (go.layer != GameLayers::Destructibles) return false;
  if (go.name.rfind("ParkedCar", 0) == 0 || go.name.rfind("RedBarrel", 0) == 0) return true;
  const Destructible* prop = go.GetComponent<Destructible>();
  return prop && !prop->destructibleData.destroyed && prop->destructibleData.health < aWeak;
}

std::string Where(Vector3 p) {
  return std::to_string(int(std::lround(p.x))) + " " + std::to_string(int(std::lround(p.y))) + " " +
         std::to_string(int(std::lround(p.z)));
}

}  // namespace

// A copy starts afresh: it makes its own tactics when it starts.
AutoplayBot::AutoplayBot(const AutoplayBot& other) : Behaviour(other) {}
AutoplayBot::~AutoplayBot() = default;

void AutoplayBot::Start() {
  input_ = World::Current() ? World::Current()->FindModule<InputModule>() : nullptr;
  tactics_ = MakeAutoplayTactics();
  const MissionData& m = MissionManager::missionData;
  Debug::Log("[Autoplay] Playing mission " + std::to_string(m.mission) + ": " + m.target + " x " +
             std::to_string(m.targetAmount));
}

void AutoplayBot::OnDisable() {
  ReleaseAll();
  SendHeldBack();
}

void AutoplayBot::LateUpdate() {
  // The run may end with the frame he died in.
  const Gorsan* hero = Scripts::gorsan.get();
  if (!watching_ || (hero && !hero->IsDead())) return;
  watching_ = false;
  ReportDown();
}

Vector3 AutoplayBot::HeroPosition() const {
  // At the wheel he is where his vehicle is.
  if (hero_->vehicleData.isInVehicle)
    if (const GameObject* vehicle = hero_->vehicleData.vehicle.get()) return vehicle->transform()->position();
  return hero_->transform()->position();
}

void AutoplayBot::Update() {
  SendHeldBack();
  if (Data::pause) return;
  hero_ = Scripts::gorsan.get();
  watching_ = hero_ && !hero_->IsDead() && MissionManager::missionInProgress;
  // Over (won, lost or not begun): hand the controls back, so the menus answer the keys and pad.
  if (!hero_ || hero_->IsDead() || !MissionManager::missionInProgress) {
    ReleaseAll();
    return;
  }
  if (!hero_->allowInput) {
    Stand();
    return;
  }
  const float dt = Time::deltaTime;
  SampleHealth(dt);
  rethink_ -= dt;
  grenadeCooldown_ -= dt;
  holdStill_ = std::max(0.0f, holdStill_ - dt);
  blockedLately_ = std::max(0.0f, blockedLately_ - 0.1f * dt);
  // "Use" is a press of one frame.
  SetButton("Use", false, use_);
  // A grenade is thrown on the button's release, the frame after it went down.
  if (grenadeHeld_) {
    SetButton("Fire2", false, fire2_);
    grenadeHeld_ = false;
  }

  GameObject* target = target_.get();
  if (target && !tactic_->StillThere(*target)) target = nullptr;
  const bool rethink = !target || rethink_ <= 0.0f;
  if (rethink) {
    rethink_ = RethinkEvery;
    AutoplayTactic* chosenTactic = ChooseTarget();
    target = target_.get();
    tactic_ = target ? chosenTactic : nullptr;
  }
  const float targetDistance = target ? Vec3::Distance(target->transform()->position(), HeroPosition()) : Mathf::Infinity;
  // Hurt with nobody close: fetch health. With someone close, fight it out.
  const CharacterData& self = *hero_->characterData;
  const bool onFoot = !hero_->vehicleData.isInVehicle;
  // Badly hurt, a medical kit close by is worth the run even under fire.
  const bool dying = onFoot && self.health < BadlyHurt * self.maxHealth && HealthKitWithin(DyingReach);
  const bool hurt = dying || (onFoot && self.health < 0.45f * self.maxHealth && targetDistance > 15.0f);
  BulletTime(onFoot && target != nullptr);
  // Flying with nobody to fight: he hovers and looks round.
  if (!target)
    if (Rotorcraft* own = HelicopterPilot::Flying(*this)) {
      pilot_.Hold(*this, *own);
      return;
    }
  // Nobody to fight: what lies around, then where the enemies come from.
  // What cannot wait (a bombing run at him) comes before fetching health.
  if (!target || (hurt && !targetUrgent_)) {
    if (rethink) FindDestination(dying ? DyingReach : hurt ? HealthReach : 40.0f, dying);
    if (hasDestination_) {
      GoTo(RouteTo(destination_, rethink));
      return;
    }
  }
  if (!target) {
    // Nothing left to go to: look around where he stands.
    Stand();
    SetAxis("Mouse X", 0.3f, mouseX_);
    return;
  }
  PutAwayRocketsNear(targetDistance);
  // Far off behind the blocks, or near behind a building that keeps stopping him: round them
  // along the streets first.
  const bool hidden = blockedLately_ >= 1.0f && BlockedBetween(HeroPosition(), target->transform()->position());
  if ((targetDistance > RouteBeyond || hidden) && tactic_->NeedsRoute(*this, *target)) {
    const Vector3 via = RouteTo(target->transform()->position(), rethink);
    if (detour_) {
      GoTo(via);
      return;
    }
  }
  tactic_->Fight(*this, *target);
}

void AutoplayBot::SampleHealth(float aDt) {
  lastSeenAt_ = HeroPosition();
  // Now and then where he is and what he is after: a run that stalls shows where.
  beatTimer_ -= aDt;
  if (beatTimer_ <= 0.0f) {
    beatTimer_ = BeatEvery;
    const GameObject* mark = target_.get();
    Debug::Log("[Autoplay] At " + Where(lastSeenAt_) + ", health " + std::to_string(int(hero_->characterData->health)) +
               (mark && tactic_ ? ", after " + tactic_->Label(*target_.get()) + " at " + Where(mark->transform()->position())
                : hasDestination_ ? ", going to " + Where(destination_)
                                  : ", nothing in view"));
  }
  sampleTimer_ -= aDt;
  if (sampleTimer_ > 0.0f) return;
  sampleTimer_ = 1.0f;
  for (size_t i = healthSamples_.size() - 1; i > 0; --i) healthSamples_[i] = healthSamples_[i - 1];
  healthSamples_[0] = hero_->characterData->health;
}

void AutoplayBot::ReportDown() {
  // Who stood about and how fast his health went: why a run nobody watched was lost.
  int close = 0;
  float nearest = Mathf::Infinity;
  std::string nearestType = "nobody";
  if (GameObject* holder = CharacterManager::characterHolder.get())
    for (Transform* child : holder->transform()->children()) {
      const Character* c = child->gameObject()->GetComponent<Character>();
      if (!c || !c->IsEnemy() || c->IsDead()) continue;
      const float d = Vec3::Distance(child->position(), lastSeenAt_);
      if (d < 20.0f) ++close;
      if (d < nearest) {
        nearest = d;
        nearestType = c->type;
      }
    }
  std::string trail;
  for (size_t i = healthSamples_.size(); i-- > 0;) trail += std::to_string(int(healthSamples_[i])) + (i ? " " : "");
  Debug::Log("[Autoplay] Down: " + std::to_string(close) + " enemies within 20 m, the nearest " + nearestType +
             (close || nearest < Mathf::Infinity ? " at " + std::to_string(int(nearest)) + " m" : std::string()) +
             "; health each second before: " + trail);
}

Vector3 AutoplayBot::RouteTo(Vector3 aGoal, bool aRethink) {
  if (aRethink) {
    const bool wasDetour = detour_;
    // A street point is walked to the end while it stays in sight.
    const Vector3 here = HeroPosition();
    // Stopped twice lately on the way he took: another way by the streets, whatever he sees.
    const bool stopped = blockedLately_ >= 2.0f;
    Vector3 left = routePoint_ - here;
    left.y = 0.0f;
    const bool keep = detour_ && !stopped && Vec3::Magnitude(left) > 3.0f && !BlockedBetween(here, routePoint_);
    if (!keep) {
      const Vector3 failed = routePoint_;
      routePoint_ = NextStreetPoint(here, aGoal, stopped, stopped && detour_ ? &failed : nullptr);
      if (stopped) blockedLately_ = 0.0f;
    }
    detour_ = routePoint_ != aGoal;
    if (detour_ && !wasDetour) Debug::Log("[Autoplay] Round the block by the street");
  }
  return detour_ ? routePoint_ : aGoal;
}

void AutoplayBot::PutAwayRocketsNear(float aDistance) {
  weaponSwitchWait_ -= Time::deltaTime;
  // A press lasts one frame.
  SetButton("PreviousPrimaryWeapon", false, previousWeapon_);
  if (hero_->currentWeapon != WEAPONS::Rpg || aDistance >= RocketSafe + 2.0f || weaponSwitchWait_ > 0.0f) return;
  PreviousWeapon();
  Debug::Log("[Autoplay] Too near for rockets: the weapon before");
}

void AutoplayBot::PreviousWeapon() {
  if (weaponSwitchWait_ > 0.0f) return;
  weaponSwitchWait_ = 1.0f;
  SetButton("PreviousPrimaryWeapon", true, previousWeapon_);
}

AutoplayTactic* AutoplayBot::ChooseTarget() {
  AutoplayTarget best;
  AutoplayTactic* bestTactic = nullptr;
  for (const std::unique_ptr<AutoplayTactic>& tactic : tactics_) {
    const AutoplayTarget offer = tactic->Choose(*this);
    if (offer.object && offer.priority < best.priority) {
      best = offer;
      bestTactic = tactic.get();
    }
  }
  if (best.object && best.object != target_.get()) {
    const float d = Vec3::Distance(best.object->transform()->position(), HeroPosition());
    Debug::Log("[Autoplay] Engaging " + bestTactic->Label(*best.object) + " at " + std::to_string(int(d)) + " m");
  }
  target_ = best.object;
  targetUrgent_ = best.object && best.priority < 0.0f;
  return bestTactic;
}

bool AutoplayBot::HealthKitWithin(float aReach) const {
  const Vector3 here = HeroPosition();
  for (const Ref<GameObject>& p : PickUpManager::pickUps) {
    const GameObject* go = p.get();
    const PickUp* pickUp = go && go->activeInHierarchy() ? go->GetComponent<PickUp>() : nullptr;
    if (pickUp && pickUp->pickUp == "HealthBig" && Vec3::Distance(go->transform()->position(), here) < aReach) return true;
  }
  return false;
}

void AutoplayBot::FindDestination(float aPickUpReach, bool aHealthOnly) {
  const Vector3 here = HeroPosition();
  hasDestination_ = false;
  float best = aPickUpReach;
  for (const Ref<GameObject>& p : PickUpManager::pickUps) {
    GameObject* go = p.get();
    if (!go || !go->activeInHierarchy()) continue;
    if (aHealthOnly) {
      const PickUp* pickUp = go->GetComponent<PickUp>();
      if (!pickUp || pickUp->pickUp != "HealthBig") continue;
    }
    const float d = Vec3::Distance(go->transform()->position(), here);
    if (d < best) {
      best = d;
      destination_ = go->transform()->position();
      hasDestination_ = true;
    }
  }
  if (hasDestination_) return;
  // The nearest spawner that still has enemies (or what the mission counts) to send, until
  // well inside its range.
  best = Mathf::Infinity;
  for (const Ref<GameObject>& s : SpawnerManager::spawners) {
    const Spawner* spawner = s ? s->GetComponent<Spawner>() : nullptr;
    if (!spawner || !spawner->spawnerActive) continue;
    const SpawnerData& data = spawner->spawnerData;
    const bool sends = data.type == SPAWNER_TYPES::Enemy || MissionManager::CountsForTarget(data.subType);
    if (!sends || (data.amount <= 0 && !data.unlimitedAmount)) continue;
    const Vector3 at = s->transform()->position();
    const float d = Vec3::Distance(at, here);
    if (d < data.range * 0.6f || d >= best) continue;
    best = d;
    destination_ = at;
    hasDestination_ = true;
  }
}

void AutoplayBot::GoTo(Vector3 aPoint) { Walk(aPoint, false); }

void AutoplayBot::WalkTo(Vector3 aPoint) { Walk(aPoint, true); }

void AutoplayBot::Walk(Vector3 aPoint, bool aByHeading) {
  const float error = Turn(aPoint + Vector3(0.0f, 1.5f, 0.0f), aByHeading);
  SetButton("Fire1", false, fire_);
  SetButton("Fire2", false, fire2_);
  // Turn first, then walk straight there.
  if (error >= 30.0f) {
    SetAxis("Vertical", 0.0f, vertical_);
    SetAxis("Horizontal", 0.0f, horizontal_);
    return;
  }
  const float far = 26.0f;
  KeepDistance(far + Vec3::Distance(aPoint, HeroPosition()), 0.0f, far);
}

float AutoplayBot::Aim(Vector3 aPoint) { return Turn(aPoint, false); }

float AutoplayBot::Turn(Vector3 aPoint, bool aByHeading) {
  // The hero shoots along the camera's view; without a camera, level from his eyes.
  GameObject* cameraObject = hero_->cameraObject.get();
  const Transform* eye = cameraObject ? cameraObject->transform() : hero_->transform();
  const Vector3 forward = eye->forward();
  Vector3 to = aPoint - (cameraObject ? eye->position() : eye->position() + Vector3(0.0f, 1.6f, 0.0f));
  if (!cameraObject) to.y = 0.0f;
  // Half of the error each frame: the turn lands a frame later, so this never overshoots.
  const float sensitivity = std::max(0.01f, GameData::mouseSensitivity);
  const float yaw = aByHeading ? Mathf::DeltaAngle(YawOf(hero_->transform()->forward()), YawOf(aPoint - HeroPosition()))
                               : Mathf::DeltaAngle(YawOf(forward), YawOf(to));
  const float pitch = PitchOf(to) - PitchOf(forward);
  float turn = Mathf::Clamp(0.5f * yaw / (sensitivity * 10.0f), -3.0f, 3.0f);
  // Near half a round the short way can change side each frame while the last turn is still
  // landing, and he swings back and forth on the spot: the log says so once it has gone on for a
  // second (keeping to one side frees him, but moves every seeded run).
  if (std::fabs(yaw) > 120.0f && turn * mouseX_ < 0.0f) {
    swings_ = turnSwappedAt_ == Time::frameCount - 1 ? swings_ + 1 : 1;
    turnSwappedAt_ = Time::frameCount;
    if (swings_ == SwingsToReport)
      Debug::Log("[Autoplay] Swinging on the spot at " + Where(HeroPosition()) + ", " + std::to_string(int(yaw)) +
                 " degrees from where he turns to");
  }
  SetAxis("Mouse X", turn, mouseX_);
  const float up = GameData::invertMouse ? -1.0f : 1.0f;
  SetAxis("Mouse Y", Mathf::Clamp(up * 0.5f * pitch / (sensitivity * 2.0f), -3.0f, 3.0f), mouseY_);
  return aByHeading ? std::fabs(yaw) : Vec3::Angle(forward, to);
}

void AutoplayBot::KeepDistance(float aDistance, float aNear, float aFar) {
  // Until a thrown grenade has burst, he stays out of where it lands.
  if (holdStill_ > 0.0f) {
    SetAxis("Vertical", 0.0f, vertical_);
    SetAxis("Horizontal", 0.0f, horizontal_);
    return;
  }
  const float dt = Time::deltaTime;
  float forward = 0.0f;
  if (aDistance > aFar) forward = 1.0f;
  else if (aDistance < aNear) forward = -0.6f;
  // Side steps while fighting spoil the enemies' aim.
  strafeTimer_ -= dt;
  if (strafeTimer_ <= 0.0f) {
    strafeTimer_ = 1.3f;
    strafe_ = -strafe_;
  }
  float side = aDistance <= aFar ? strafe_ * 0.7f : 0.0f;
  // Something between them for a while (a tree, a car): step well aside, and in for a clear
  // line unless he is already too close (then his own body is what blocks the view).
  if (coverTime_ > 1.0f) {
    side = strafe_;
    if (aDistance >= aNear) forward = std::max(forward, 0.5f);
  }

  // Never a step off a pier or the quay into the water: where the step goes must not be over
  // the water; else the strafe turns round, and backing off or walking on stops.
  const Vector3 here = HeroPosition();
  const Vector3 right = hero_->transform()->right();
  const Vector3 ahead = hero_->transform()->forward();
  // A shot-up car close by goes up at the next stray shot: in a fight, away from it.
  Vector3 away(0.0f);
  if (aDistance <= aFar && !hero_->vehicleData.isInVehicle && BurstNear(here, away)) {
    forward = Mathf::Clamp(forward + 1.5f * Vec3::Dot(away, ahead), -1.0f, 1.0f);
    side = Mathf::Clamp(side + 1.5f * Vec3::Dot(away, right), -1.0f, 1.0f);
  }
  if (side != 0.0f && !GroundAt(here + right * (side > 0.0f ? StepProbe : -StepProbe))) {
    strafe_ = -strafe_;
    side = GroundAt(here + right * (side > 0.0f ? -StepProbe : StepProbe)) ? -side : 0.0f;
  }
  if (forward < 0.0f && !GroundAt(here - ahead * StepProbe)) forward = 0.0f;
  if (forward > 0.0f && !GroundAt(here + ahead * StepProbe)) forward = 0.0f;

  // Blocked while trying to go somewhere: over it on the jetpack, or round it.
  const float moved = Vec3::Distance(here, lastPosition_);
  lastPosition_ = here;
  const bool trying = forward != 0.0f || side != 0.0f;
  stuckTime_ = trying && moved < 0.02f ? stuckTime_ + dt : 0.0f;
  if (stuckTime_ > 0.6f && jetpackTime_ <= 0.0f) {
    jetpackTime_ = 0.8f;
    strafe_ = -strafe_;
    blockedLately_ += 1.0f;
    const GameObject* mark = target_.get();
    Debug::Log("[Autoplay] Blocked at " + Where(here) + (mark ? " (target at " + Where(mark->transform()->position()) + ")" : "") +
               ": up and over");
  }
  jetpackTime_ = std::max(0.0f, jetpackTime_ - dt);
  SetButton("Jump", jetpackTime_ > 0.0f, jump_);
  SetAxis("Vertical", forward, vertical_);
  SetAxis("Horizontal", side, horizontal_);
}

bool AutoplayBot::BurstNear(Vector3 aHere, Vector3& anAway) {
  // Looked for a few times a second: the chains change no faster.
  chainTimer_ -= Time::deltaTime;
  if (chainTimer_ > 0.0f) {
    anAway = chainAway_;
    return chainNear_;
  }
  chainTimer_ = ChainEvery;
  chainNear_ = false;
  // The fuses: a car shot down to ShotUpHealth or smoking, and a prop (a tree the enemies' fire
  // is chewing up) shot down that far: the next stray shot sets it off. Not the props while
  // walls keep stopping him: a prop that never goes would pin him against one.
  std::vector<Vector3>& links = chainLinks_;
  std::vector<const GameObject*>& seen = chainSeen_;
  links.clear();
  seen.clear();
  for (const Ref<GameObject>& ref : VehicleManager::vehicles) {
    GameObject* go = ref.get();
    const Vehicle* v = go ? go->GetComponent<Vehicle>() : nullptr;
    if (!v || v->vehicleData.destroyed || v->vehicleInUseData.inUse) continue;
    if (!v->vehicleData.damageEffect && v->vehicleData.health >= ShotUpHealth) continue;
    if (Vec3::Magnitude(Flat(go->transform()->position() - aHere)) >= FuseReach) continue;
    links.push_back(go->transform()->position());
    seen.push_back(go);
  }
  std::vector<Collider*>& near = chainColliders_;
  near.clear();
  if (blockedLately_ < PinnedAfter)
    Physics::OverlapSphere(aHere, FuseReach, near, Layers::Bit(GameLayers::Destructibles), QueryTriggerInteraction::Ignore);
  for (Collider* c : near) {
    GameObject* go = c ? c->gameObject() : nullptr;
    const Destructible* p = go ? go->GetComponent<Destructible>() : nullptr;
    if (!p || p->destructibleData.destroyed || p->destructibleData.health >= ShotUpHealth) continue;
    if (std::find(seen.begin(), seen.end(), go) != seen.end()) continue;
    links.push_back(go->transform()->position());
    seen.push_back(go);
  }
  // Each burst sets off what stands by it and is weak enough to go at once (a parked car
  // the fight has dented, a hydrant, a bench), and that the next: the whole chain is what he
  // keeps clear of.
  constexpr int kBursting = Layers::Bit(GameLayers::Destructibles) | Layers::Bit(GameLayers::Vehicles);
  for (size_t i = 0; i < links.size() && links.size() < ChainLinks; ++i) {
    Physics::OverlapSphere(links[i], ChainStep, near, kBursting, QueryTriggerInteraction::Ignore);
    for (Collider* c : near) {
      GameObject* go = c ? c->gameObject() : nullptr;
      if (!go) continue;
      const Destructible* p = go->GetComponent<Destructible>();
      const Vehicle* v = p ? nullptr : go->GetComponentInParent<Vehicle>();
      const GameObject* whole = v ? v->gameObject() : go;
      if (std::find(seen.begin(), seen.end(), whole) != seen.end()) continue;
      seen.push_back(whole);
      const bool weak = p ? !p->destructibleData.destroyed && p->destructibleData.health < ChainBursts
                          : v && !v->vehicleData.destroyed && !v->vehicleInUseData.inUse && v->vehicleData.health < ChainBursts;
      if (weak) links.push_back(whole->transform()->position());
    }
  }
  float best = ShotUpCarSafe;
  for (const Vector3& at : links) {
    const Vector3 from = Flat(aHere - at);
    const float d = Vec3::Magnitude(from);
    if (d >= best || d < 0.01f) continue;
    best = d;
    chainAway_ = from / d;
    chainNear_ = true;
  }
  anAway = chainAway_;
  return chainNear_;
}

bool AutoplayBot::GroundAt(Vector3 aPoint) const {
  // The water's volume is a trigger: the ray must see it to stop short of the edge.
  constexpr int kSurfaces = Layers::Bit(Layers::Default) | Layers::Bit(GameLayers::Destructibles) |
                            Layers::Bit(GameLayers::Buildings) | Layers::Bit(GameLayers::Water);
  RaycastHit hit;
  if (!Physics::Raycast(aPoint + Vector3(0.0f, 1.5f, 0.0f), -Vec3::up, hit, 40.0f, kSurfaces,
                        QueryTriggerInteraction::Collide))
    return true;
  return !hit.collider || hit.collider->gameObject()->layer != GameLayers::Water;
}

bool AutoplayBot::ClearShot(float aDistance, int aLayer) const {
  const HitData& aim = hero_->hitData;
  return !aim.result || (aim.gameObject && aim.gameObject->layer == aLayer) || aim.distance >= aDistance - 1.5f;
}

void AutoplayBot::Shoot(bool aWanted, bool aClear) {
  // A rocket that bursts on something near (a lamp post in the way) takes the hero with it.
  const HitData& aim = hero_->hitData;
  const bool ownBlast = !hero_->vehicleData.isInVehicle && hero_->currentWeapon == WEAPONS::Rpg && aim.result &&
                        aim.distance < RocketSafe;
  // On foot, no shot into a car or a red barrel close by, or a prop about to go, that is not what
  // he fights: its burst would take him along. He steps aside for another line.
  bool ownBurst = false;
  if (!hero_->vehicleData.isInVehicle && aim.result && aim.gameObject && aim.distance < BurstSafe) {
    GameObject* hit = aim.gameObject.get();
    GameObject* mark = target_.get();
    const bool onMark = mark && (hit == mark || hit->transform()->IsChildOf(mark->transform()));
    ownBurst = !onMark && BurstsBig(*hit, ShotUpHealth);
  }
  // The shotgun's pellets spread: a prop at his elbow that one blast sets off (a tree the
  // fight has chewed up, a bench) bursts at his side.
  if (aWanted && !ownBurst && !hero_->vehicleData.isInVehicle && hero_->currentWeapon == WEAPONS::Remington) {
    std::vector<Collider*> elbow;
    Physics::OverlapSphere(HeroPosition(), ElbowRoom, elbow, Layers::Bit(GameLayers::Destructibles), QueryTriggerInteraction::Ignore);
    for (Collider* c : elbow) {
      const GameObject* go = c ? c->gameObject() : nullptr;
      const Destructible* prop = go && go != target_.get() ? go->GetComponent<Destructible>() : nullptr;
      if (prop && !prop->destructibleData.destroyed && prop->destructibleData.health < ShotgunBlast) ownBurst = true;
    }
    // The weapon before it fires straight.
    if (ownBurst) PreviousWeapon();
  }
  const bool clear = aClear && !ownBurst;
  SetButton("Fire1", aWanted && clear && !ownBlast, fire_);
  coverTime_ = clear ? std::max(0.0f, coverTime_ - Time::deltaTime) : coverTime_ + Time::deltaTime;
}

float AutoplayBot::NearestSafeShot() const { return hero_->currentWeapon == WEAPONS::Rpg ? RocketSafe + 3.0f : 0.0f; }

bool AutoplayBot::ThrowGrenade(Vector3 anAt, float aDistance, float anError) {
  if (grenadeHeld_ || grenadeCooldown_ > 0.0f || !hero_->explosive || hero_->explosive->explosiveData.ammo <= 0)
    return false;
  // The grenade flies to where the aim ray ends: only with the aim on the mark and that point
  // well away from him.
  if (aDistance < GrenadeMin || aDistance > GrenadeMax || anError > FireCone) return false;
  // A throw takes his own speed along: running, flying or flung, it goes wide.
  if (const CharacterMotor* motor = hero_->characterMotor.get();
      motor && Vec3::Magnitude(motor->movement.velocity) > GrenadeMaxSpeed)
    return false;
  if (!hero_->hitData.result || Vec3::Distance(hero_->hitData.position, anAt) > 3.0f) return false;
  // Nothing in the way (a lamp post or a tree would catch it close by, and cars burst).
  const Vector3 from = HeroPosition() + Vector3(0.0f, 1.5f, 0.0f);
  const Vector3 to = anAt + Vector3(0.0f, 1.0f, 0.0f);
  constexpr int kBlockers = GameLayers::ProjectileMask & ~Layers::Bit(GameLayers::Enemies) & ~Layers::Bit(GameLayers::Gorsan);
  RaycastHit blocker;
  if (Physics::Raycast(from, Vec3::Normalized(to - from), blocker, Vec3::Distance(from, to) - 1.0f, kBlockers))
    return false;
  // Nor a tree, a car or a wall within arm's reach: the throw leaves his hand where his body
  // faces, a little off the aim, and what it meets there bursts it at his feet.
  constexpr int kNearby =
      Layers::Bit(GameLayers::Destructibles) | Layers::Bit(GameLayers::Buildings) | Layers::Bit(GameLayers::Vehicles);
  if (Physics::CheckSphere(HeroPosition() + Vector3(0.0f, 1.5f, 0.0f), ReleaseClear, kNearby, QueryTriggerInteraction::Ignore))
    return false;
  // The throw rises on a steep arc: a tree, an awning or a wall over its way catches it too.
  const Vector3 landing = hero_->hitData.position;
  const Vector3 v0 = BallisticVelocity(from, landing, Physics::gravity.y);
  Vector3 flat = landing - from;
  flat.y = 0.0f;
  const float reach = Vec3::Magnitude(flat) - 2.0f;
  constexpr int kCatches = Layers::Bit(Layers::Default) | Layers::Bit(GameLayers::Destructibles) |
                           Layers::Bit(GameLayers::Buildings) | Layers::Bit(GameLayers::Vehicles);
  Vector3 p = from;
  for (float t = 0.05f; t < 5.0f; t += 0.05f) {
    const Vector3 next = from + v0 * t + Vector3(0.0f, 0.5f * Physics::gravity.y * t * t, 0.0f);
    Vector3 gone = next - from;
    gone.y = 0.0f;
    if (Vec3::Magnitude(gone) > reach) break;
    RaycastHit caught;
    if (Physics::Raycast(p, Vec3::Normalized(next - p), caught, Vec3::Distance(p, next) + 0.3f, kCatches,
                         QueryTriggerInteraction::Ignore))
      return false;
    p = next;
  }
  grenadeCooldown_ = 4.0f;
  holdStill_ = 1.5f;
  grenadeHeld_ = true;
  SetButton("Fire2", true, fire2_);
  return true;
}

void AutoplayBot::BulletTime(bool aFighting) {
  // Slows the world when the fight turns bad: hurt, or three at once close by.
  int close = 0;
  if (aFighting && !bulletTime_)
    if (GameObject* holder = CharacterManager::characterHolder.get())
      for (Transform* child : holder->transform()->children()) {
        const Character* c = child->gameObject()->GetComponent<Character>();
        if (c && c->IsEnemy() && !c->IsDead() && Vec3::Distance(child->position(), HeroPosition()) < 20.0f) ++close;
      }
  const CharacterData& self = *hero_->characterData;
  const bool wanted = aFighting && (self.health < 0.5f * self.maxHealth || close >= 3);
  if (!bulletTime_ && wanted && self.bulletTimeAsPercentage > 0.6f) {
    bulletTime_ = true;
    Debug::Log("[Autoplay] Bullet time");
  } else if (bulletTime_ && (!aFighting || (!hero_->isInBulletTime && self.bulletTimeAsPercentage < 0.5f))) {
    bulletTime_ = false;
  }
  SetButton("GorsanTime", bulletTime_, bulletTimeHeld_);
}

void AutoplayBot::Steer(float aVertical, float aHorizontal) {
  SetAxis("Vertical", aVertical, vertical_);
  SetAxis("Horizontal", aHorizontal, horizontal_);
}

void AutoplayBot::Jetpack(bool aOn) { SetButton("Jump", aOn, jump_); }

void AutoplayBot::Crouch(bool aOn) { SetButton("Crouch", aOn, crouch_); }

void AutoplayBot::PressUse() { SetButton("Use", true, use_); }

void AutoplayBot::GetOut() {
  // He is out a frame or two after the press: another press meanwhile takes him back in.
  if (Time::time - gotOutAt_ < 1.0f && gotOutAt_ >= 0.0f) return;
  gotOutAt_ = Time::time;
  Steer(0.0f, 0.0f);
  PressUse();
}

void AutoplayBot::Stand() {
  SetAxis("Vertical", 0.0f, vertical_);
  SetAxis("Horizontal", 0.0f, horizontal_);
  SetAxis("Mouse X", 0.0f, mouseX_);
  SetAxis("Mouse Y", 0.0f, mouseY_);
  SetButton("Fire1", false, fire_);
  SetButton("Fire2", false, fire2_);
  SetButton("Jump", false, jump_);
  SetButton("Crouch", false, crouch_);
  SetButton("GorsanTime", false, bulletTimeHeld_);
  SetButton("PreviousPrimaryWeapon", false, previousWeapon_);
  bulletTime_ = false;
}

void AutoplayBot::ReleaseAll() {
  Stand();
  SetButton("Use", false, use_);
  if (!holdsAxes_) return;
  holdsAxes_ = false;
  // A held axis, even at 0, hides the devices' own value of it.
  for (const char* name : {"Vertical", "Horizontal", "Mouse X", "Mouse Y"}) {
    InputEvent e;
    e.type = InputEvent::Type::AxisClear;
    e.name = name;
    if (e.name == "Mouse X" || e.name == "Mouse Y") Send(e);
    else heldBack_.push_back(std::move(e));
  }
}

void AutoplayBot::SetAxis(const char* aName, float aValue, float& aLast) {
  if (aValue == aLast) return;
  aLast = aValue;
  holdsAxes_ = true;
  InputEvent e;
  e.type = InputEvent::Type::AxisSet;
  e.name = aName;
  e.value = aValue;
  if (e.name == "Mouse X" || e.name == "Mouse Y") Send(e);
  else heldBack_.push_back(std::move(e));
}

void AutoplayBot::SetButton(const char* aName, bool aDown, bool& aLast) {
  if (aDown == aLast) return;
  aLast = aDown;
  InputEvent e;
  e.type = aDown ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp;
  e.name = aName;
  heldBack_.push_back(std::move(e));
}

void AutoplayBot::SendHeldBack() {
  for (const InputEvent& e : heldBack_) Send(e);
  heldBack_.clear();
}

void AutoplayBot::Send(const InputEvent& e) {
  if (input_) {
    input_->Queue(e);
    return;
  }
  if (e.type == InputEvent::Type::AxisSet) VirtualInput::SetAxis(e.name, e.value);
  else if (e.type == InputEvent::Type::AxisClear) VirtualInput::UnRegisterVirtualAxis(e.name);
  else if (e.type == InputEvent::Type::ButtonDown) VirtualInput::SetButtonDown(e.name);
  else VirtualInput::SetButtonUp(e.name);
}

}  // namespace gorsan
