/*
 * Sets up a character's weapon from its data entry and turns a held trigger into timed shots.
 * Initialize has to succeed first: it reads the numbers, finds the hand, gets the model and hangs
 * the effects on its markers. After that Update runs the cooldown and burst counters, picks the
 * direction and calls UpdateEffects and then FireWeapon, which passes the projectiles to
 * ProjectileManager. Enemy and player weapons share this path, and IsAI switches off the parts
 * meant for the player alone. Destroy ends the weapon's time in the hand by turning the model into
 * a loose physics object.
 */
#include "game/combat/weapons/Weapon.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraManager.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"
#include "game/data/Scripts.h"

namespace gorsan {

using namespace engine;

namespace {

// Accepts a null dictionary, so a caller can treat "no data" and "no such key" alike.
const DicEntry* Key(const DicDictionary* d, std::string_view key) { return d ? d->Get(key) : nullptr; }

// The active camera's record, when there is a camera rig.
CameraData* ActiveCameraData() { return CameraManager::activeCameraScript ? CameraManager::activeCameraData() : nullptr; }

bool CameraSettingsAre(std::string_view name) {
  CameraData* d = ActiveCameraData();
  return d && d->settings == name;
}

}  // namespace

// Accuracy 0.8 gives 0.2, which with the default accuracyAngle of 35 lets FireWeapon turn a shot
// by up to 7 either way.
float Weapon::SpreadFactor(float anAccuracy) { return std::max(0.0f, 1.0f - std::max(0.01f, anAccuracy)); }

bool Weapon::Initialize(std::shared_ptr<CharacterData> aCharacterData, GameObject* aParent, Animator* anAnimator) {
  // Must be stored before ClassName is called, because EnemyWeapon reads its type from this
  // record.
  characterData = std::move(aCharacterData);
  parent = aParent;
  animator = anAnimator;
  type = ClassName();
  const DicDictionary* weapons = Data::SharedDict("Weapons");
  const DicEntry* entry = weapons ? weapons->Get(type) : nullptr;
  if (!entry || !entry->Is(DicEntry::EntryType::DICT)) {
    Debug::LogError("[Weapon] No entry \"" + type + "\" under \"Weapons\"; the weapon stays empty");
    type = "None";
    return false;
  }
  // Borrowed from the shared dictionary, not owned: the pointer is good only while that dictionary
  // keeps the entry.
  weaponData = &entry->d();
  ReadData();

  camera = CameraManager::activeCamera.get();
  // Needs ReadData to have run, since the default hand name is built from prefab.
  hand_ = FindHand();

  // A searched model is already part of the owner's body, so it is neither loaded nor moved or
  // given a layer further down.
  if (searchModel) {
    weaponModel = hand_ ? GenericFunctionsScript::FindChild(hand_.get(), prefab) : nullptr;
  } else {
    weaponModel = Loader::LoadSceneObject("Weapons/" + prefab + "_Prefab");
  }
  if (!weaponModel) Debug::LogWarning("[Weapon] " + type + ": no model " + prefab + "; firing from the hand");
  AttachMuzzle();
  AttachShells();
  if (!searchModel && weaponModel) {
    Transform* t = weaponModel->transform();
    t->SetParent(hand_ ? hand_->transform() : aParent ? aParent->transform() : nullptr, false);
    t->set_localPosition(Vector3(0.0f));
    t->set_localRotation(Quaternion(1, 0, 0, 0));
    // The model takes its owner's layer, so its own aim ray and shots treat it as the owner.
    if (aParent) {
      std::vector<Transform*> stack{t};
      while (!stack.empty()) {
        // Walks the whole subtree with its own stack. The muzzle and shell effects were hung on
        // the model's markers before this, so they change layer as well.
        Transform* n = stack.back();
        stack.pop_back();
        n->gameObject()->layer = aParent->layer;
        for (Transform* c : n->children()) stack.push_back(c);
      }
    }
  }
  // Only a player weapon raises its animator flag here; Destroy lowers it under the same
  // condition.
  if (!IsAI()) SetWeaponActive(true);
  InitializeSpecific();
  initialized = true;
  return true;
}

// A missing key leaves the member's default in place, but a key of another type throws from the
// DicEntry accessor: "Rof" stored as an INT is not converted to float.
void Weapon::ReadData() {
  const DicDictionary* d = weaponData;
  if (const DicEntry* e = Key(d, "Prefab")) prefab = e->s();
  if (prefab == "ModelAvailable") {
    // A character whose prefab is "EnemySuit" gets "EnemySuitWeapon", and the muzzle marker is
    // then looked up as "EnemySuitWeaponFire1_Dummy".
    prefab = (characterData ? characterData->prefab : std::string()) + "Weapon";
    searchModel = true;
  }
  // That model carries the pistol's animator flag.
  if (prefab == "Magnum") type = "DesertEagle";
  if (const DicEntry* e = Key(d, "Rof")) rof = sourceRof = e->f();
  if (const DicEntry* e = Key(d, "Projectile")) projectile = e->s();
  if (const DicEntry* e = Key(d, "Amount")) amount = e->i();
  if (const DicEntry* e = Key(d, "Burst")) burst = e->i();
  sourceBurst = burst;
  // Set before "BurstRof" is read, so a weapon without that key spaces the shots of a burst at its
  // normal rate.
  burstRof = sourceRof;
  if (const DicEntry* e = Key(d, "BurstRof")) burstRof = e->f();
  if (const DicEntry* e = Key(d, "Accuracy")) accuracy = e->f();
  if (const DicEntry* e = Key(d, "Recoil")) recoil = e->f();
  if (const DicEntry* e = Key(d, "Shake")) shake = e->f();
  if (const DicEntry* e = Key(d, "Ammo")) ammo = magazine = e->i();
  if (const DicEntry* e = Key(d, "UnlimitedAmmo")) unlimitedAmmo = e->b();
  // The purchase is checked after the data and so overrides an "UnlimitedAmmo" of false.
  if (WeaponManager::IsBought("ShopItem2")) unlimitedAmmo = true;
  if (const DicEntry* e = Key(d, "MuzzleFlash")) muzzleFlash = e->s();
  if (const DicEntry* e = Key(d, "Shell")) shell = e->s();
  if (const DicEntry* e = Key(d, "Sound")) sound = e->s();
}

GameObject* Weapon::FindHand() const {
  GameObject* owner = parent.get();
  if (!owner) return nullptr;
  const std::string body = characterData ? characterData->prefab : std::string();
  std::string hand;
  // These bodies have fixed hand names; for the others the name follows the weapon, so prefab
  // "AK47" looks for "AK47 R Hand".
  if (body == "EnemyBigBoss" || body == "EnemyJuggernaut") hand = "Hand_L";
  else if (body == "Gorsan" || body == "EnemySuit" || body == "EnemyKatie") hand = "Hand_R";
  else hand = prefab + " R Hand";
  GameObject* found = GenericFunctionsScript::FindChild(owner, hand);
  if (!found) Debug::LogWarning("[Weapon] " + type + ": no hand \"" + hand + "\" under " + owner->name);
  return found;
}

void Weapon::AttachMuzzle() {
  GameObject* marker = weaponModel ? GenericFunctionsScript::FindChild(weaponModel.get(), prefab + "Fire1_Dummy") : nullptr;
  // Without a marker muzzleObject stays empty, and bulletOrigin and bulletDirection use their
  // fallbacks.
  if (!marker) {
    muzzleFlashAvailable = false;
    return;
  }
  muzzleObject = marker;
  // When the effect fails to load, the emitter list stays empty and UpdateEffects has nothing to
  // play; the marker still serves as the shot origin.
  if (GameObject* flash = Loader::LoadSceneObject("Effects/" + muzzleFlash + "MuzzleFlash_Prefab")) {
    flash->transform()->SetParent(marker->transform(), false);
    flash->transform()->set_localPosition(Vector3(0.0f));
    flash->transform()->set_localRotation(Quaternion(1, 0, 0, 0));
    std::vector<ParticleSystem*> systems;
    flash->GetComponentsInChildren(systems, true);
    for (ParticleSystem* p : systems) muzzleFlashEmitters.emplace_back(p);
  }
}

void Weapon::AttachShells() {
  GameObject* marker = weaponModel ? GenericFunctionsScript::FindChild(weaponModel.get(), prefab + "Shell1_Dummy") : nullptr;
  // The data can switch shells off with "None" even when the model has a marker.
  if (!marker || shell == "None") {
    shellAvailable = false;
    return;
  }
  shellObject = marker;
  if (GameObject* shells = Loader::LoadSceneObject("Effects/" + shell + "Shell_Prefab")) {
    shells->transform()->SetParent(marker->transform(), false);
    shells->transform()->set_localPosition(Vector3(0.0f));
    shells->transform()->set_localRotation(Quaternion(1, 0, 0, 0));
    std::vector<ParticleSystem*> systems;
    shells->GetComponentsInChildren(systems, true);
    for (ParticleSystem* p : systems) shellEmitters.emplace_back(p);
  }
}

void Weapon::SetWeaponActive(bool aState) {
  if (weaponModel) weaponModel->SetActive(aState);
  // The flag is named by type as ReadData left it, so a weapon with the "Magnum" prefab sets
  // "DesertEagle".
  Animator* a = animator.get();
  if (a && a->isActiveAndEnabled()) a->SetBool(type, aState);
}

// With a magazine of 30 and 12 rounds left, true gives 30 and false gives 42; there is no upper
// cap.
void Weapon::ResetWeapon(bool aState) {
  if (aState) ammo = magazine;
  else ammo += magazine;
}

Vector3 Weapon::bulletOrigin() const {
  if (muzzleObject) return muzzleObject->transform()->position();
  if (hand_) return hand_->transform()->position();
  // With neither muzzle nor hand, shots start 1.4 units above the owner's position.
  return parent ? parent->transform()->position() + Vector3(0.0f, 1.4f, 0.0f) : Vector3(0.0f);
}

Vector3 Weapon::bulletDirection() const {
  if (muzzleObject) return muzzleObject->transform()->forward();
  return parent ? parent->transform()->forward() : Vec3::forward;
}

bool Weapon::Update(bool aFire, const HitData* aHitData) {
  Animator* a = animator.get();
  const bool ai = IsAI();
  // A started burst goes on after the trigger is released, but it still needs an aim and
  // ammunition.
  if ((!aFire && !burstFire) || !aHitData || ammo <= 0) {
    if (a) a->SetBool("Fire1", false);
    // Letting go clears the player's cooldown, so the next pull fires at once. An enemy keeps what
    // is left of its own.
    if (!ai) rof = 0.0f;
    return false;
  }
  float step = Time::deltaTime;
  // Rapid fire makes the cooldown run four times as fast: a rof of 0.4 is used up in 0.1 seconds.
  if (WeaponManager::rapidFire && !ai) step *= 4.0f;
  rofTime = step;
  rof -= step;
  if (rof > 0.0f) return false;

  const Vector3 origin = bulletOrigin();
  // Aiming from the muzzle to the hit point makes up for the barrel and the camera being in
  // different places. Without a hit there is no point to converge on, so the camera's forward is
  // used.
  if (aHitData->result) {
    direction = Vec3::Normalized(aHitData->position - origin);
  } else {
    direction = camera ? camera->transform()->forward() : bulletDirection();
  }
  // Replaces the direction chosen above, even when the aim had a hit.
  if (!ai && CameraSettingsAre("GorsanReverse")) {
    direction = muzzleObject ? -muzzleObject->transform()->right() : -bulletDirection();
  }

  if (a) {
    a->SetBool("Fire1", true);
    // Replays the current state of layer 1 from its start, so that each shot in quick fire
    // restarts the motion.
    AnimatorStateInfo upper = a->GetCurrentAnimatorStateInfo(1);
    if (!upper.name.empty()) a->Play(upper.name, 1, 0.0f);
  }
  UpdateEffects();
  FireWeapon(*aHitData);

  burstFire = true;
  // With Burst 3, Rof 0.5 and BurstRof 0.1, the count goes 3, 2, 1 with 0.1 between shots; the
  // third shot brings it to 0, restores 3 and sets the 0.5 pause. A Burst of 1 takes the reset
  // branch on every shot.
  burst -= 1;
  if (burst <= 0) {
    burst = sourceBurst;
    burstFire = false;
    rof = sourceRof;
  } else {
    rof = burstRof;
  }
  return true;
}

// Runs once per shot, so each shell system throws a single particle. The camera shakes only for a
// player's weapon.
void Weapon::UpdateEffects() {
  if (muzzleFlashAvailable)
    for (auto& p : muzzleFlashEmitters)
      if (ParticleSystem* s = p.get()) s->Play();
  if (shellAvailable)
    for (auto& p : shellEmitters)
      if (ParticleSystem* s = p.get()) s->Emit(1);
  if (!IsAI())
    if (CameraData* d = ActiveCameraData()) d->shakeIntensity = shake;
}

void Weapon::FireWeapon(const HitData& aHitData) {
  const float s = SpreadFactor(accuracy);
  int n = amount;
  // Too few rounds thin the shot: amount 8 with 3 rounds left sends out 3 projectiles.
  if (ammo < amount && !unlimitedAmmo) n = ammo;
  const Vector3 origin = bulletOrigin();
  for (int i = 0; i < n; ++i) {
    const float angle = Random::Range(-accuracyAngle, accuracyAngle);
    const Vector3 axis = Random::onUnitSphere();
    // The axis is random in space, so the angle is an upper bound: an axis close to the shot's
    // direction barely deflects it.
    const Vector3 shot = Quat::AngleAxis(s * angle, axis) * direction;
    ProjectileManager::AddProjectile(projectile, origin, shot, aHitData, aHitData.gameObject.get());
  }
  // One shot costs one round however many projectiles it sends. With unlimited ammunition the
  // count stays put, which keeps the ammo test in Update passing.
  if (!unlimitedAmmo) ammo -= 1;
  if (AudioManager* audio = Scripts::audioManager.get()) {
    GameObject* carrier = muzzleObject ? muzzleObject.get() : parent.get();
    if (carrier) audio->PlaySFX3D("Weapons/" + sound, carrier, "Weapon");
  }
}

// The animator flags are cleared before the early return, so this also works for a weapon without
// a model.
void Weapon::Destroy() {
  if (Animator* a = animator.get()) {
    a->SetBool("Fire1", false);
    if (!IsAI()) a->SetBool(type, false);
  }
  GameObject* model = weaponModel.get();
  if (!model) return;
  Bounds box;
  bool first = true;
  std::vector<MeshRenderer*> renderers;
  model->GetComponentsInChildren(renderers, true);
  for (MeshRenderer* r : renderers) {
    Bounds b = r->bounds();
    // The first renderer replaces the default box instead of extending it, so the default's own
    // position cannot stretch the result.
    if (first) box = b, first = false;
    else box.Encapsulate(b);
  }
  Transform* t = model->transform();
  // Detached so that it no longer follows the hand.
  t->SetParent(nullptr, true);
  // A weapon that was put away has an inactive model, which would not be seen falling.
  model->SetActive(true);
  // Falls on the ground and stays out of the aim.
  model->layer = Layers::IgnoreRaycast;
  auto* collider = model->AddComponent<BoxCollider>();
  if (!first) {
    collider->set_center(t->InverseTransformPoint(box.center));
    // Keeps a minimum thickness of 0.05 on each axis, so a flat model still gets a solid box.
    Vector3 size = glm::max(box.size(), Vector3(0.05f));
    collider->set_size(size);
  } else {
    collider->set_size(Vector3(0.1f, 0.2f, 0.4f));
  }
  auto* body = model->AddComponent<Rigidbody>();
  const Vector3 right = camera ? camera->transform()->right() : t->right();
  body->AddForce(t->forward() * 500.0f + right * 150.0f);
  // Qualified because the plain name would find this class's own Destroy.
  engine::Destroy(model, 3.0f);
  // A second call then finds no model and stops early.
  weaponModel.reset();
}

}  // namespace gorsan
