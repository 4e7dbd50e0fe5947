/*
 * Drives the boss as a state machine over the markers of its current stage. Think refreshes the
 * target, lets low health force a stage switch, then runs the handler of the current state. A
 * finished handler usually calls NextDummy and then CheckDummy, which looks at the marker now due
 * and sets the next state through SetState. Progress lives in the boss's bossData, while the axes
 * and buttons set here are read by Character::FixedUpdate and Boss::UpdateSpecific.
 */
#include "game/characters/CharacterBossInput.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/characters/Boss.h"
#include "game/characters/EnemyLinks.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"

namespace gorsan {

using namespace engine;

namespace {
// "Jump" is listed although SetState has no branch for it: Move acts on it when the boss arrives.
bool KnownBehaviour(const std::string& b) {
  return b == "Move" || b == "Jump" || b == "Attack" || b == "SpawnEnemies" || b == "Taunt" || b == "Wait" ||
         b == "StageSwitch";
}

// 30 of 120 health gives 25. A maximum of zero gives 0 instead of a division by zero.
float HealthPercent(const CharacterData& d) { return d.maxHealth > 0.0f ? d.health / d.maxHealth * 100.0f : 0.0f; }
}  // namespace

void CharacterBossInput::InitializeSpecific() {
  boss = gameObject()->GetComponent<Boss>();
  bossData = boss ? &boss->bossData : nullptr;
  characterMotor = boss ? boss->characterMotor.get() : nullptr;
  AIData = CharacterEnemyData();
  if (boss && boss->characterData)
    GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("CharactersAIData"), boss->characterData->AIData, AIData);
  targetData = EnemyLinks::GetTargetData(gameObject());
  if (!bossData) return;
  // Stages are gathered before markers, since the markers wanted are those of the current stage.
  GetStages();
  GetDummys();
}

void CharacterBossInput::Update() {
  if (Data::pause) return;
  Think(Time::deltaTime);
}

void CharacterBossInput::Think(float dt) {
  if (!boss || !bossData || !bossData->active || boss->IsDead()) return;
  targetData = EnemyLinks::GetTargetData(gameObject());
  deltaTime = dt;

  // Tested before the state runs, so it cuts into whatever the boss is doing: with a threshold of
  // 50, 100 of 200 health is enough. Timers and fire are cleared so the next stage does not
  // inherit them.
  if (HealthPercent(*boss->characterData) <= bossData->switchStageHealth) {
    bossData->tauntTimer = 0.0f;
    bossData->dodged = false;
    StopFiring();
    bossData->attackTimer = 0.0f;
    state = States::STAGESWITCH;
  }

  switch (state) {
    // The starting state: the first frame after waking looks up the first marker.
    case States::IDLE: CheckDummy(); break;
    case States::MOVE: Move(); break;
    case States::DODGE: break;
    case States::ATTACK: Attack(); break;
    case States::SPAWNENEMIES: SpawnEnemies(); break;
    case States::STAGESWITCH: StageSwitch(); break;
    case States::TAUNT: Taunt(); break;
    case States::WAIT: Wait(); break;
  }
}

void CharacterBossInput::Move() {
  CharacterBossData& b = *bossData;
  b.targetPosition = TargetPosition(b.targetDummy.get());
  const Vector3 here = transform()->position();
  if (Vec3::Distance(here, b.targetPosition) <= 0.5f) {
    // Reset also clears jump, so it must come before the "Jump" branch sets it. The flag then
    // lasts for the walk to the next marker.
    Reset();
    const std::string behaviour = GetBehaviourFromDummy(b.targetDummy.get());
    // A marker whose name asks for nothing known is passed like a plain waypoint.
    if (behaviour == "Move" || !KnownBehaviour(behaviour)) {
      NextDummy();
    } else if (behaviour == "Jump") {
      NextDummy();
      jump = true;
    }
    CheckDummy();
    return;
  }
  RotateToTarget(b.targetPosition);
  const Vector3 flat(b.targetPosition.x - here.x, 0.0f, b.targetPosition.z - here.z);
  // Forward motion stops once the boss is level with the marker sideways, even if the height still
  // differs: 3 below and 0.3 aside is about 3.01 away, so not arrived, yet verAxis is 0. During a
  // jump only a trace of forward input is given.
  verAxis = Vec3::Magnitude(flat) <= 0.5f ? 0.0f : (jump ? 0.01f : 1.0f);
  Jump();
}

void CharacterBossInput::Attack() {
  CharacterBossData& b = *bossData;
  if (targetData.target) RotateToTarget(targetData.position);
  b.attackTimer += deltaTime;
  // Aiming time is part of the attack: with an aimTime of 1 the boss holds fire for one second and
  // shoots for the remaining four.
  if (b.attackTimer < AttackTime) {
    // The first shot waits until the turn and the raised weapon have been on show.
    aimTimer_ -= deltaTime;
    primaryFire = aimTimer_ <= 0.0f;
    return;
  }
  StopFiring();
  b.attackTimer = 0.0f;
  NextDummy();
  CheckDummy();
}

void CharacterBossInput::SpawnEnemies() {
  // The spawners are looked up under the present marker, so this must precede CheckDummy, which
  // replaces targetDummy.
  if (EnemyLinks::startSpawners) EnemyLinks::startSpawners(bossData->targetDummy.get(), ReinforcementRange);
  NextDummy();
  CheckDummy();
}

void CharacterBossInput::StageSwitch() {
  CharacterBossData& b = *bossData;
  // Reaching this state does not by itself advance the stage: health must be low enough and a
  // further stage must exist. With three stages, index 1 may become 2, but at index 2 the test 3 <
  // 3 fails and the stage starts again from its first marker.
  if (b.currentStage + 1 < b.amountOfStages && HealthPercent(*boss->characterData) <= b.switchStageHealth) {
    b.currentStage += 1;
    Debug::Log("[BossAIInput] Stage " + std::to_string(b.currentStage + 1));
  }
  b.currentDummy = 0;
  GetDummys();
  CheckDummy();
}

void CharacterBossInput::Taunt() {
  CharacterBossData& b = *bossData;
  if (targetData.target) RotateToTarget(targetData.position);
  b.tauntSoundTimer += deltaTime;
  // Without a clip there is no voice to time: the boss only stands and gestures.
  if (const float length = boss->TauntLength(); length > 0.0f) {
    if (b.tauntSound && b.tauntSoundTimer > length) boss->TauntVoice(false);
    // The silence between taunts shrinks as clips grow: a clip of 2 seconds starts again after 2 +
    // 3 / 2 = 3.5 seconds, one of 3 seconds after 4. TauntVoice(true) sets the timer back to zero.
    if (!b.tauntSound && b.tauntSoundTimer > length + 3.0f / length) boss->TauntVoice(true);
  }
  b.tauntTimer += deltaTime;
  if (b.tauntTimer <= TauntTime) return;
  b.tauntTimer = 0.0f;
  boss->TauntVoice(false);
  NextDummy();
  CheckDummy();
}

void CharacterBossInput::Wait() {
  if (targetData.target) RotateToTarget(targetData.position);
  // There is no time limit here; the boss stays at the marker until the hero is in sight.
  if (!LineOfSightWithPlayer()) return;
  NextDummy();
  CheckDummy();
}

// The index may run past the last marker; CheckDummy tests the range, so it has to follow before
// the index is used.
void CharacterBossInput::NextDummy() { bossData->currentDummy += 1; }

void CharacterBossInput::CheckDummy() {
  CharacterBossData& b = *bossData;
  if (b.dummyList.empty()) {
    // A stage without markers: the boss holds its ground and fights from there.
    if (!warnedEmpty_)
      Debug::LogWarning("[BossAIInput] Stage " + std::to_string(b.currentStage + 1) + " of mission " +
                        std::to_string(GameData::mission) + " has no markers; the boss fights where it stands");
    warnedEmpty_ = true;
    b.targetDummy.reset();
    b.targetPosition = transform()->position();
    SetState("Attack");
    return;
  }
  // Past the last marker (a stage that does not end on "StageSwitch", or a marker gone):
  // the stage starts over, as a "StageSwitch" marker would have it.
  if (b.currentDummy >= int(b.dummyList.size()) || !b.dummyList[size_t(b.currentDummy)]) {
    SetState("StageSwitch");
    return;
  }
  b.targetDummy = b.dummyList[size_t(b.currentDummy)];
  b.targetPosition = TargetPosition(b.targetDummy.get());
  // Within 1.5 the marker's action starts without walking, whereas a walk once begun ends only
  // within 0.5. At a distance of 1.2 the boss therefore acts from where it stands.
  if (Vec3::Distance(transform()->position(), b.targetPosition) <= 1.5f)
    SetState(GetBehaviourFromDummy(b.targetDummy.get()));
  else
    SetState("Move");
}

// A name without a branch leaves the state as it was. The handler of a new state first runs on a
// later Think.
void CharacterBossInput::SetState(const std::string& s) {
  Debug::Log("[BossAIInput] SetState: " + s);
  previousState = state;
  CharacterBossData& b = *bossData;
  if (s == "Attack") {
    b.amountOfHitsTaken = 0;
    aimTimer_ = AIData.aimTime;
    state = States::ATTACK;
  } else if (s == "SpawnEnemies") {
    // The spawners are switched on here, ahead of the SpawnEnemies handler that starts them.
    SetSpawnersInDummysActive(b.targetDummy.get(), true);
    state = States::SPAWNENEMIES;
  } else if (s == "Taunt") {
    if (boss) boss->TauntVoice(true);
    state = States::TAUNT;
  } else if (s == "Wait") {
    state = States::WAIT;
  } else if (s == "Move") {
    state = States::MOVE;
    // The jump height is one and a half times the climb, so a marker 2 above the boss gives 3. It
    // relies on targetPosition, which CheckDummy sets before calling.
    if (characterMotor) characterMotor->jumping.baseHeight = (b.targetPosition.y - transform()->position().y) * 1.5f;
  } else if (s == "StageSwitch") {
    state = States::STAGESWITCH;
  }
}

void CharacterBossInput::StopFiring() {
  primaryFire = false;
  secondaryFire = false;
}

Vector3 CharacterBossInput::GetBulletDirection(Vector3 a) {
  if (targetData.target) {
    // Aims one unit above the target's position. With no target, or one so close that the vector
    // has no usable direction, the boss shoots straight ahead.
    const Vector3 to = targetData.position + Vec3::up - a;
    if (Vec3::SqrMagnitude(to) > 1e-8f) return Vec3::Normalized(to);
  }
  return transform()->forward();
}

// Clears only axes and buttons; state, timers and marker progress stay, so Character::AllowInput
// can call it without restarting the fight.
void CharacterBossInput::Reset() {
  verAxis = 0.0f;
  horAxis = 0.0f;
  primaryFire = false;
  secondaryFire = false;
  use = false;
  jump = false;
  dive = false;
}

}  // namespace gorsan
