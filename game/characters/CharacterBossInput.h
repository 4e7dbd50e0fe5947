#pragma once
// The boss AI: walks the numbered markers of its current stage in the level
// ("BossMission<n>/BossDummies/Stage<k>") and does what each marker's name says there (move,
// jump, attack, call reinforcements, taunt, wait for the hero, switch stage), and moves on to
// the next stage when its health falls to the threshold written into the stage.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/characters/CharacterEnemyData.h"
#include "game/characters/CharacterInputController.h"
#include "game/data/TargetData.h"

namespace gorsan {

class Boss;
struct CharacterBossData;

class CharacterBossInput : public CharacterInputController {
  GORSAN_CLONEABLE(CharacterBossInput)
 public:
  enum class States { IDLE = 0, MOVE = 1, DODGE = 2, ATTACK = 3, SPAWNENEMIES = 4, STAGESWITCH = 5, TAUNT = 6, WAIT = 7 };

  // Ground and obstacle probes see the street, props and buildings; the sight test also the
  // hero and vehicles.
  static constexpr int GroundMask = (1 << 0) | (1 << 13) | (1 << 14);
  static constexpr int SightMask = (1 << 0) | (1 << 10) | (1 << 13) | (1 << 14) | (1 << 15);
  static constexpr float AttackTime = 5.0f;
  static constexpr float TauntTime = 5.0f;
  static constexpr float SightRange = 50.0f;
  // Spawners in a marker reach the hero wherever he is once the boss calls them.
  static constexpr float ReinforcementRange = 1000.0f;

  CharacterBossInput() = default;

  Boss* boss = nullptr;
  CharacterBossData* bossData = nullptr;
  TargetData targetData;
  engine::CharacterMotor* characterMotor = nullptr;
  States state = States::IDLE;
  States previousState = States::IDLE;
  engine::Ray ray;
  engine::RaycastHit rayCastHit;
  int layerMask = GroundMask;
  float deltaTime = 0.0f;
  // Turn rate and the hold before the first shot of an attack, from the boss's AI entry.
  CharacterEnemyData AIData;

  void InitializeSpecific() override;
  void Update() override;
  engine::Vector3 GetBulletDirection(engine::Vector3 aPosition) override;
  void Reset() override;
  // One frame of the fight with the frame time given (tests drive it directly).
  void Think(float aDeltaTime);

  // The stage groups of the running mission and the markers of the current stage.
  void GetStages();
  void GetDummys();
  // What the current marker's name asks for: its name less "Dummy" and the number.
  std::string GetBehaviourFromDummy(const engine::GameObject* aDummy) const;
  // The ground under a marker, or the marker itself when there is none.
  engine::Vector3 TargetPosition(const engine::GameObject* anObject);
  bool LineOfSightWithPlayer();

 private:
  void SetSpawnersInDummysActive(engine::GameObject* aDummy, bool aState);
  void CheckDummy();
  void NextDummy();
  void SetState(const std::string& aState);
  void RotateToTarget(engine::Vector3 aPosition);
  void Jump();
  bool GroundedCheck();
  void ChangeWeapon(const std::string&) {}
  void StopFiring();

  void Move();
  void Attack();
  void SpawnEnemies();
  void StageSwitch();
  void Taunt();
  void Wait();

  float aimTimer_ = 0.0f;
  bool warnedEmpty_ = false;
};

}  // namespace gorsan
