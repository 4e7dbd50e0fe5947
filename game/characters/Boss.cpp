/*
 * Builds a boss on top of the generic character and turns its controller's decisions into
 * movement, animation and shots. InitializeSpecific attaches a CharacterBossInput, which keeps a
 * pointer to bossData and runs the fight through it. UpdateSpecific then reads that controller's
 * axes and buttons for the motor, the animator and the weapon. Hits come in through Damage, which
 * either plays a hurt reaction or passes on to Kill.
 */
#include "game/characters/Boss.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/BossLinks.h"
#include "game/characters/CharacterBossInput.h"
#include "game/characters/EnemyBody.h"
#include "game/data/Data.h"
#include "game/data/GameLayers.h"
#include "game/data/Scripts.h"
#include "game/data/TypeRegistry.h"
#include "game/services/AudioManager.h"
#include "game/services/QLocalization.h"

namespace gorsan {

using namespace engine;

namespace {
// Taunt lines per boss in the language tables: "<type>Taunt1" .. "<type>Taunt<n>".
constexpr int kTauntLines = 3;
}  // namespace

void Boss::InitializeSpecific() {
  allowInput = true;
  characterData->AI = true;
  // Reset before the controller is attached: CharacterBossInput::InitializeSpecific points at this
  // member and fills its stage lists, which a later reset would wipe.
  bossData = CharacterBossData();
  bossData.prefab = characterData->prefab;

  // Replaces values that Character::Initialize has just set (centre 1.01, slope limit 90, height
  // 1.85), so it has to run after them.
  if (CharacterController* capsule = characterController.get()) {
    capsule->set_center(Vector3(0.0f, 1.07f, 0.0f));
    capsule->slopeLimit = 45.0f;
    capsule->set_radius(CapsuleRadius);
    capsule->set_height(2.0f);
  }
  // Unlike an enemy the boss keeps its jumping: its markers send it up onto things.

  GameObject* go = gameObject();
  EnemyBody::SetLayerRecursively(go, GameLayers::Enemies);
  targetLocation = spawnData.position;

  // The registry is asked first; if it yields nothing the component is added directly, so that
  // there is a controller to hand over below.
  auto* input = TypeRegistry::AddComponent<CharacterBossInput>(go, "CharacterBossInput");
  if (!input) input = go->AddComponent<CharacterBossInput>();
  EnemyBody::TakeControl(*this, input);
  // Both names start equal, otherwise the first UpdateSpecific would take the difference for a
  // weapon change and call MakeWeapon.
  currentWeapon = previousWeapon = characterData->weapon;
  EnemyBody::Arm(*this, weapon);
}

CharacterBossInput* Boss::bossInput() const { return dynamic_cast<CharacterBossInput*>(controller.get()); }

void Boss::UpdateSpecific() {
  if (IsDead() || !EnemyBody::RunsThisFrame(*this)) return;
  CharacterMotor* motor = characterMotor.get();
  CharacterInputController* input = controller.get();

  // Writing another name into currentWeapon is enough to request a swap; it is noticed here, and
  // MakeWeapon evens the names out so that it happens once.
  if (currentWeapon != previousWeapon) MakeWeapon();
  if (motor) motor->inputJump = input->jump;
  if (Animator* a = animator.get()) {
    a->SetFloat("Horizontal", input->horAxis);
    a->SetFloat("Vertical", input->verAxis);
    a->SetBool("Fire1", input->primaryFire);
    a->SetBool("Jump", motor && !motor->IsGrounded());
  }
  // Aiming comes before the weapon update so that the hit data handed over belongs to this frame.
  // Without fire the weapon is still updated, but with null instead of a target.
  if (input->primaryFire) Aim(*input);
  if (weapon) weapon->Update(input->primaryFire, input->primaryFire ? &hitData : nullptr);
}

void Boss::MakeWeapon() {
  EnemyBody::ChangeWeapon(*this, weapon, currentWeapon, "Boss");
  previousWeapon = currentWeapon;
}

void Boss::Aim(CharacterInputController& input) {
  // The muzzle is used only once the weapon is initialized; until then the line of fire starts 1.4
  // above the boss's origin.
  const Vector3 from = weapon && weapon->initialized ? weapon->bulletOrigin()
                                                     : transform()->position() + Vector3(0.0f, 1.4f, 0.0f);
  EnemyBody::Aim(*this, input, from, input.GetBulletDirection(from), AimRange, weapon.get());
}

bool Boss::Damage(const ProjectileData& aProjectileData, const HitData& aHitData) {
  // Asleep, the boss is out of reach: nothing counts, not even the hit.
  if (!bossData.active || IsDead()) return false;
  bossData.amountOfHitsTaken += 1;
  if (EnemyBody::TakeDamage(*this, aProjectileData)) {
    Kill(aProjectileData, aHitData);
    return true;
  }
  // EnemyKatie draws one of several hurt poses, other bosses use Hit1. The same number goes to the
  // cry and to the animator flag, so the two stay paired.
  const int n = bossData.prefab == "EnemyKatie" ? Random::Range(1, 5) : 1;
  EnemyBody::HitCry(*this, n);
  if (Animator* a = animator.get()) a->SetBool("Hit" + std::to_string(n), true);
  return false;
}

void Boss::Kill(const ProjectileData& aProjectileData, const HitData&) {
  // Returns at once when playerDead is already set, so the flag must not be set before this call
  // or the death below is skipped.
  if (IsDead()) return;
  TauntVoice(false);
  Debug::Log("[Boss] " + type + " is dead");
  // No hurt pose over the fall.
  if (Animator* a = animator.get())
    for (int i = 1; i <= 4; ++i) a->SetBool("Hit" + std::to_string(i), false);
  EnemyBody::Die(*this, weapon.get(), aProjectileData, RemoveAfter, false);
}

// Any running voice is stopped first, so switching on also restarts. The timer goes back to zero
// here, and CharacterBossInput::Taunt counts it up again.
void Boss::TauntVoice(bool on) {
  AudioSource* voice = bossData.tauntSound.get();
  if (voice) voice->Stop();
  bossData.tauntSound.reset();
  if (!on) return;
  bossData.tauntSoundTimer = 0.0f;
  // Cycles through the lines starting from 0: 0 % 3 + 1 = 1, then 2, then 3, and 3 % 3 + 1 = 1
  // again.
  tauntLine_ = tauntLine_ % kTauntLines + 1;
  Say(type + "Taunt" + std::to_string(tauntLine_));
  // Cleared before the early return below, so that without an audio manager TauntLength reports 0
  // instead of the previous clip's length.
  tauntLength_ = 0.0f;
  AudioManager* audio = Scripts::audioManager.get();
  if (!audio) return;
  bossData.tauntSound = audio->PlaySFX3D("Characters/Enemies/" + bossData.prefab + "Taunt", gameObject(), "Taunt");
  AudioSource* s = bossData.tauntSound.get();
  tauntLength_ = s && s->clip ? s->clip->length() : 0.0f;
}

void Boss::Say(const std::string& aKey) {
  // A key the table lacks comes back as the key: say nothing rather than the key.
  const std::string line = QLocalization::Get(aKey);
  if (line.empty() || line == aKey) return;
  Debug::Log("[Boss] " + type + ": " + line);
  if (BossLinks::say) BossLinks::say(type, line);
}

}  // namespace gorsan
