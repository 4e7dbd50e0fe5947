// The hero's hits, death, second life, return to the spawn point, skins and animation sounds.
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/characters/CharacterAnimationEventCatcher.h"
#include "game/characters/Gorsan.h"
#include "game/characters/GorsanLinks.h"
#include "game/characters/GorsanSounds.h"
#include "game/combat/equipment/Gadget.h"
#include "game/data/GameLayers.h"
#include "game/data/Loader.h"

namespace gorsan {

using namespace engine;

// Returns true only when this hit kills him. In god mode health stays as it is, but the hit
// animation and sound still play. The percentage is a fraction: 100 of 100 health less 25 damage
// gives 0.75.
bool Gorsan::Damage(const ProjectileData& aProjectileData, const HitData&) {
  CharacterData& d = *characterData;
  if (!d.godMode) d.health -= aProjectileData.damage;
  d.healthAsPercentage = d.health / d.maxHealth;
  const int r = Random::Range(1, 5);
  if (d.health <= 0.0f && !d.playerDead) {
    // The pigeon is asked before Kill, because Kill removes his components and could not be
    // undone. The false tells the caller that he survived.
    if (GadgetManager::GadgetOwned("Pigeon")) {
      Respawn();
      return false;
    }
    // What took the last of his health, for the runs nobody watches.
    const GameObject* sender = aProjectileData.sender.get();
    const float away = Vec3::Distance(aProjectileData.startPosition, transform()->position());
    Debug::Log("[Gorsan] Killed by " + aProjectileData.prefab + (sender ? " of " + sender->name : std::string()) +
               " from " + std::to_string(int(away)) + " m");
    Kill(ProjectileData(), HitData());
    return true;
  }
  if (Animator* a = animator.get()) a->Play("Hit" + std::to_string(r));
  GorsanSounds::Play(std::string(GorsanSounds::Hit) + std::to_string(r));
  return false;
}

// Damage and the water trigger can both end here, and the playerDead check makes the second call
// do nothing. The flag is set first, so whatever runs below already finds him dead.
void Gorsan::Kill(const ProjectileData&, const HitData&) {
  if (characterData->playerDead) return;
  characterData->playerDead = true;
  Debug::Log("[Gorsan] Kill()");
  // Dying in bullet time must not leave the world slowed.
  if (isInBulletTime) ExitBulletTime();
  for (auto& w : weapons)
    if (w && w->initialized) w->Destroy();
  // The destroyed weapon must not be reached through the hand any more.
  weapon = nullptr;
  const int r = Random::Range(1, 5);
  Animator* a = animator.get();
  if (a) {
    // Layer 1 exists only when there are at least two layers. Its weight goes to zero so that it
    // doesn't blend over the death animation.
    if (a->layerCount() > 1) a->SetLayerWeight(1, 0.0f);
    a->SetBool("Death" + std::to_string(r), true);
    a->Play("GorsanDeath" + std::to_string(r));
  }
  GorsanSounds::Play(std::string(GorsanSounds::Death) + std::to_string(r));

  // Only components are destroyed and the object itself stays as the body, so it is fetched before
  // the hero component goes. The lines after Destroy(this) still read spine and
  // spineLocalRotation_, so the component has to stay in memory until Kill returns.
  GameObject* go = gameObject();
  if (CharacterMotor* m = characterMotor.get()) engine::Destroy(m);
  if (CharacterController* c = characterController.get()) engine::Destroy(c);
  if (CharacterInputController* c = controller.get()) engine::Destroy(c);
  engine::Destroy(this);
  go->AddComponent<CharacterAnimationEventCatcher>();
  if (GameObject* s = spine.get()) s->transform()->set_localRotation(spineLocalRotation_);
  if (a) a->applyRootMotion = false;
  // With motor and controller gone, the rigidbody and box let physics carry the body. Frozen
  // rotation keeps it from tipping over, so the death animation alone decides the pose.
  auto* body = go->AddComponent<Rigidbody>();
  body->interpolation = true;
  body->set_constraints(FreezeRotation);
  auto* box = go->AddComponent<BoxCollider>();
  box->set_center(Vector3(0.0f, 0.5f, 0.0f));
  if (GorsanLinks::failMission) GorsanLinks::failMission();
}

// Damage calls this instead of Kill, so playerDead is still false and every component is in place.
// Only health and position have to change.
void Gorsan::Respawn() {
  CharacterData& d = *characterData;
  d.health = d.maxHealth;
  d.healthAsPercentage = 1.0f;
  const Vector3 from = transform()->position() + Vector3(0.0f, 2.0f, 0.0f);
  RaycastHit hit;
  // The ray starts 2 above him and looks straight up. From y = 10 it starts at 12, and a ceiling
  // at 40 puts him at 38, just below it. With nothing hit within 100 he goes to y = 110.
  Vector3 to = Physics::Raycast(from, Vec3::up, hit, 100.0f, layerMask) ? hit.point - Vector3(0.0f, 2.0f, 0.0f)
                                                                       : transform()->position() + Vector3(0.0f, 100.0f, 0.0f);
  transform()->set_position(to);
  if (GorsanLinks::fade) GorsanLinks::fade("FadeWhiteFlash");
  GorsanSounds::Play("Interface/GadgetHolyPigeon");
  Debug::Log("[Gorsan] Respawn()");
}

void Gorsan::Relocate() {
  transform()->SetPositionAndRotation(spawnData.position, spawnData.rotation);
  // He ends up facing half a turn away from the spawn rotation, turned about the world's vertical
  // axis.
  transform()->Rotate(Vector3(0.0f, 180.0f, 0.0f), Transform::Space::World);
  // Out of the fall: he must not keep dropping at full speed on the spawn point.
  if (CharacterMotor* m = characterMotor.get()) m->SetVelocity(Vector3(0.0f));
  if (GorsanLinks::fade) GorsanLinks::fade("FadeWhiteFlash");
  Debug::Log("[Gorsan] Relocate()");
}

void Gorsan::ChangeSkin(const std::string& skinName) {
  std::shared_ptr<Texture> texture = Loader::LoadTexture("Gorsan/Gorsan" + skinName + "_Texture");
  std::vector<MeshRenderer*> renderers;
  gameObject()->GetComponentsInChildren(renderers, true);
  // Both are checked before anything is changed, so a failed load leaves the old skin on.
  if (!texture || renderers.empty()) {
    Debug::LogError("[Gorsan] Could not load the new skin! Check the path and the file.");
    return;
  }
  // The body's first material (the clothes) gets the skin; the copy keeps other figures as
  // they are.
  const MaterialPtr original = renderers.front()->sharedMaterial();
  MaterialPtr skinned = original ? original->Copy() : Material::Create("GorsanSkin");
  skinned->mainTexture = texture;
  // Materials are compared by pointer, so parts with another material keep it. If the first
  // renderer had none, the renderers without a material get the new one.
  for (MeshRenderer* r : renderers)
    if (r->sharedMaterial() == original) r->set_sharedMaterial(skinned);
}

void Gorsan::PlaySFX(const std::string& aSoundEffect) {
  if (aSoundEffect.empty()) return;
  // "GorsanFootstep_4" becomes GorsanFootstep1, 2 or 3 before the folder is put in front.
  GorsanSounds::Play("Characters/Gorsan/" + GorsanSounds::PickVariant(aSoundEffect));
}

void Gorsan::OnTriggerEnter(Collider* other) {
  if (!other || other->gameObject()->layer != GameLayers::Water) return;
  Debug::Log("[Gorsan] Into the water");
  // Water skips Damage, so neither god mode nor the pigeon saves him here.
  Kill(ProjectileData(), HitData());
}

}  // namespace gorsan
