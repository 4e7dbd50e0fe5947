#pragma once
// The fighting character shared by the hero, the enemies and the boss: a capsule collider, the
// walking motor, an animator and one input controller. Kinds override InitializeSpecific,
// UpdateSpecific and Damage, and each has its own Kill.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/math/Ray.h"
#include "game/data/CharacterData.h"
#include "game/characters/CharacterInputController.h"
#include "game/characters/CharacterTypes.h"
#include "game/data/GameLayers.h"
#include "game/data/HitData.h"
#include "game/data/ProjectileData.h"
#include "game/data/SpawnData.h"

namespace gorsan {

class Character : public engine::Behaviour {
  GORSAN_CLONEABLE(Character)
 public:
  Character() = default;

  // Wide enough for the figure's shoulders and the gun held out, so two characters meeting
  // stop body to body instead of standing inside each other.
  static constexpr float CapsuleRadius = 0.35f;

  bool allowInput = false;
  std::string type;
  std::shared_ptr<CharacterData> characterData = std::make_shared<CharacterData>();
  engine::Ref<engine::CharacterController> characterController;
  engine::Ref<engine::CharacterMotor> characterMotor;
  engine::Ref<CharacterInputController> controller;  // set by the kind's InitializeSpecific
  engine::Ref<engine::Animator> animator;
  HitData hitData;  // current aim result, handed to the weapon and the explosive
  engine::Ray ray;
  engine::RaycastHit rayCastHit;
  int layerMask = GameLayers::ProjectileMask;
  SpawnData spawnData;

  // Stores the record, adds and tunes collider and motor, places the object at the spawn data,
  // then calls InitializeSpecific. aController is for the kinds: each adds its own controller.
  virtual void Initialize(const std::string& aType, CONTROLLER aController,
                          std::shared_ptr<CharacterData> aCharacterData,
                          const SpawnData& aSpawnData);
  virtual void InitializeSpecific() {}
  // Movement input into the motor (physics step).
  void FixedUpdate() override;
  // Per frame: nothing here; kinds override UpdateSpecific.
  void Update() override { UpdateSpecific(); }
  virtual void UpdateSpecific() {}
  virtual void AllowInput(bool aState);
  virtual std::string GetImpactType(float aDamage);
  // True when this hit killed the character. The base takes no damage.
  virtual bool Damage(const ProjectileData& aProjectileData, const HitData& aHitData);
  // Receivers of the animation clips' events.
  virtual void SetAnimation(const std::string& anAnimation);
  virtual void ResetAnimation(const std::string& anAnimation);
  virtual void PlaySFX(const std::string& aSoundEffect);
  // The aim-assist query looks for enemies only; the enemy kind answers true.
  virtual bool IsEnemy() const { return false; }

  bool IsDead() const { return characterData && characterData->playerDead; }
  // Animation events arrive as messages named after the receivers.
  bool OnMessage(std::string_view name, const engine::MessageArg& arg) override;
};

}  // namespace gorsan
