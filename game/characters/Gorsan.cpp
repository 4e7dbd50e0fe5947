/*
 * Drives the player's character: setup builds his controller, weapon slots, explosive, power,
 * spine pivot and smoke, and the frame update carries the input to them. The order of the steps
 * matters. Auto-aim turns the body and pulls the trigger before the weapon runs; the aim ray fills
 * hitData for the vehicle build of the same frame and for the weapon and explosive of the next;
 * the vehicle probe comes before the step that enters one. Bullet time changes the global clock,
 * which ExitBulletTime puts back.
 */
#include "game/characters/Gorsan.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraScript.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/GorsanLinks.h"
#include "game/characters/GorsanSounds.h"
#include "game/combat/effects/EffectPlacement.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GameLayers.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"
#include "game/data/Scripts.h"

namespace gorsan {

using namespace engine;

namespace {

void SetLayerRecursively(GameObject* go, int layer) {
  go->layer = layer;
  for (Transform* c : go->transform()->children()) SetLayerRecursively(c->gameObject(), layer);
}

// Accepts null, since smoke that failed to load is passed on as it is. Systems on inactive
// children are played too.
void PlayParticles(GameObject* go) {
  if (!go) return;
  std::vector<ParticleSystem*> systems;
  go->GetComponentsInChildren(systems, true);
  for (ParticleSystem* p : systems) p->Play();
}

// Null without an active camera script, so callers test the result.
CameraData* ActiveCameraData() { return CameraManager::activeCameraScript ? CameraManager::activeCameraData() : nullptr; }

template <class E>
E ClampEnum(E value) {
  // Relies on the enum counting up from 0 in step with its names: with 5 names, 7 becomes 4 and -1
  // becomes 0.
  const int n = int(std::size(EnumNames<E>::names));
  return static_cast<E>(Mathf::Clamp(static_cast<int>(value), 0, n - 1));
}

}  // namespace

void Gorsan::InitializeSpecific() {
  vehicleData = CharacterVehicleData();
  cameraObject = CameraManager::activeCamera.get();
  cameraScript = CameraManager::activeCameraScript.get();
  const int heroLayer = Layers::NameToLayer("Gorsan");
  // The layer is looked up by name first; a negative answer means there is no such name, and the
  // constant steps in.
  SetLayerRecursively(gameObject(), heroLayer >= 0 ? heroLayer : GameLayers::Gorsan);

  // Only a warning: the component is added by its C++ type below and does not need the registry.
  if (!GenericFunctionsScript::GetType("CharacterUserInput"))
    Debug::LogWarning("[Gorsan] CharacterUserInput is not registered by name");
  auto* input = gameObject()->AddComponent<CharacterUserInput>();
  input->Initialize();
  // UpdateSpecific switches the controller on when the game is not paused and allowInput is set.
  input->set_enabled(false);
  controller = input;

  InitializeWeapons();
  InitializeEquipment();
  FindSpine();
  // Comes after FindSpine, so spineSourceRotation holds the world rotation from before this
  // quarter turn; the stored local rotation is the same either way.
  transform()->Rotate(Vector3(0.0f, -90.0f, 0.0f));
  LoadSmoke();
  Scripts::gorsan = this;
  // Until this is set OnEnable does nothing, so an early enable finds no half-built character.
  initialized_ = true;
  Debug::Log("[Gorsan] InitializeSpecific() weapon " + (weapon ? weapon->type : std::string("None")) + ", " +
             std::to_string(weapons.size()) + " slots");
}

void Gorsan::InitializeWeapons() {
  availableWeapons = WeaponManager::availableWeapons;
  weapons.clear();
  // Each available weapon gets a slot at the same index. An empty slot holds an uninitialized
  // Weapon, not null, so code that uses a slot has to check initialized.
  for (size_t i = 0; i < availableWeapons.size(); ++i) weapons.push_back(std::make_unique<Weapon>());
  if (weapons.empty()) Debug::LogError("[Gorsan] No weapon slots: WeaponManager.Initialize() has not run");

  auto start = EnumFromName<WEAPONS>(characterData->weapon);
  if (!start) {
    Debug::LogError("[Gorsan] \"" + characterData->weapon + "\" is not a weapon name; starting empty-handed");
    // The first slot is still an uninitialized placeholder here, which UpdateWeapon takes as empty
    // hands.
    weapon = weapons.empty() ? nullptr : weapons.front().get();
    return;
  }
  currentWeapon = *start;
  const int slot = SlotOf(currentWeapon);
  if (slot < 0) {
    Debug::LogError("[Gorsan] The starting weapon " + characterData->weapon + " has no slot");
    weapon = weapons.empty() ? nullptr : weapons.front().get();
    return;
  }
  weapons[size_t(slot)] = MakeWeapon(characterData->weapon);
  // The slots own the weapons and this pointer only refers to one, so it has to be set again
  // whenever its slot is refilled.
  weapon = weapons[size_t(slot)].get();
  CountWeapons();
}

// An unknown name falls back to the grenade or to no power, so both rebuilds start from a valid
// value. They also set the previous values, which keeps the first frame from building everything
// again.
void Gorsan::InitializeEquipment() {
  if (auto e = EnumFromName<EXPLOSIVES>(characterData->explosive)) {
    currentExplosive = *e;
  } else {
    Debug::LogWarning("[Gorsan] \"" + characterData->explosive + "\" is not an explosive; taking the grenade");
    currentExplosive = EXPLOSIVES::Grenade;
  }
  RebuildExplosive();
  gadgets.clear();
  if (auto p = EnumFromName<POWERS>(characterData->power)) {
    currentPower = *p;
  } else {
    Debug::LogWarning("[Gorsan] \"" + characterData->power + "\" is not a power; taking none");
    currentPower = POWERS::None;
  }
  RebuildPower();
}

void Gorsan::RebuildExplosive() {
  if (explosive) explosive->Destroy();
  // The class is found by its name: the value named Grenade asks the registry for
  // "ExplosiveGrenade".
  const std::string name = "Explosive" + std::string(EnumName(currentExplosive));
  explosive = TypeRegistry::Create<Explosive>(name);
  if (explosive) explosive->Initialize(gameObject());
  else Debug::LogError("[Gorsan] No explosive class " + name);
  // Recorded even when no class was found, so a failure is logged once and not tried again every
  // frame.
  previousExplosive = currentExplosive;
}

void Gorsan::RebuildPower() {
  if (power) power->Destroy();
  // Having no power is a value like the others and asks for a class of its own under the same
  // naming.
  const std::string name = "Power" + std::string(EnumName(currentPower));
  power = TypeRegistry::Create<Power>(name);
  if (power) power->Initialize(gameObject());
  else Debug::LogError("[Gorsan] No power class " + name);
  previousPower = currentPower;
}

void Gorsan::FindSpine() {
  const std::string name = characterData->prefab == "Gorsan" ? "Spine_01" : type + " Spine1";
  GameObject* found = GenericFunctionsScript::FindChild(gameObject(), name);
  // Stored even when null; LateUpdate checks it and skips the lean.
  spine = found;
  if (!found) {
    Debug::LogWarning("[Gorsan] No spine \"" + name + "\"; the body will not lean with the aim");
    return;
  }
  spineSourceRotation = found->transform()->rotation();
  // This rest pose is the base on which LateUpdate sets the lean.
  spineLocalRotation_ = found->transform()->localRotation();
}

void Gorsan::LoadSmoke() {
  if (GameObject* smoke = Loader::LoadSceneObject("Effects/JumpSmoke_Prefab")) {
    // The jump smoke hangs on the hero and moves with him.
    smoke->transform()->SetParent(transform(), false);
    smoke->transform()->set_localPosition(Vector3(0.0f));
    jumpSmoke = smoke;
  }
  if (GameObject* smoke = Loader::LoadSceneObject("Effects/LandSmoke_Prefab")) {
    // The landing smoke hangs on the effects holder instead, so it stays where he came down;
    // UpdateMovement moves it there before playing it.
    smoke->transform()->SetParent(FindOrCreateEffectsHolder()->transform(), true);
    landSmoke = smoke;
  }
}

// Null when the controller is missing or of another kind, so callers have to check.
CharacterUserInput* Gorsan::userInput() const { return dynamic_cast<CharacterUserInput*>(controller.get()); }

void Gorsan::UpdateSpecific() {
  CharacterMotor* motor = characterMotor.get();
  CharacterInputController* input = controller.get();
  if (!motor || !input || IsDead()) return;
  motor->set_enabled(!Data::pause);
  input->set_enabled(!Data::pause);
  if (Data::pause) return;
  // Outside a pause the controller was just switched on; this switches it off again when input is
  // not allowed.
  input->set_enabled(allowInput);
  input->ReadControls();
  UpdateMovement(*input, *motor);
  if (input->previousPrimary) PreviousWeapon();
  if (input->nextPrimary) NextWeapon();
  UpdateAutoAim(*input);
  UpdateWeapon(*input);
  UpdateBulletTime();
  UpdateEquipment(*input);
  UpdateAim();
  UpdateVehicleBuild(*input);
  // Set after UpdateAim, so it names what this frame's ray struck, or null on a miss.
  GameData::currentObjectUnderMouse = hitData.gameObject;
  if (transform()->position().y <= -25.0f) Relocate();
  UpdateVehicleData();
  UpdateEnterVehicle(*input);
}

void Gorsan::UpdateMovement(CharacterInputController& input, CharacterMotor& motor) {
  motor.inputJump = input.jump;
  const bool grounded = motor.IsGrounded();
  Animator* a = animator.get();
  // Root motion moves the body only while he is off the ground.
  if (a) a->applyRootMotion = !grounded;
  if (grounded && input.jump) {
    Debug::Log("[Gorsan] Jump");
    GorsanSounds::Play(std::string(GorsanSounds::Jump));
    PlayParticles(jumpSmoke.get());
  }
  if (!a) return;
  a->SetFloat("Horizontal", input.horAxis);
  a->SetFloat("Vertical", input.verAxis);
  // The animator's flag still holds the last frame's state, as it is written only further down.
  // Set while he is grounded, it means he has just landed: airborne raises it, the first grounded
  // frame plays the landing and clears it, the next one plays nothing. Reading it after the write
  // would lose the landing.
  if (a->GetBool("Jump") && grounded) {
    Debug::Log("[Gorsan] Land");
    GorsanSounds::Play(std::string(GorsanSounds::Land));
    if (GameObject* smoke = landSmoke.get()) {
      smoke->transform()->set_position(transform()->position());
      PlayParticles(smoke);
    }
  }
  a->SetBool("Jump", !grounded);
  a->SetBool("Fire3", input.dive);
}

void Gorsan::UpdateAutoAim(CharacterInputController& input) {
  if (!characterData->autoAim || vehicleData.isInVehicle || !cameraObject) return;
  Character* enemy = CharacterManager::AutoAimEnemy(cameraObject.get(), 50.0f, 2.0f);
  if (!enemy) return;
  const Transform* eye = cameraObject->transform();
  Vector3 point = enemy->transform()->position();
  // The enemy's point is brought to eye height and the view is flattened, so the angle is purely
  // horizontal.
  point.y = eye->position().y;
  Vector3 forward = eye->forward();
  forward.y = 0.0f;
  const Vector3 to = point - eye->position();
  float angle = Vec3::Angle(to, forward);
  // Vec3::Angle has no sign, so the side comes from the camera's right axis: an enemy 30 degrees
  // to the left gives -30 and the body turns left.
  if (Vec3::Dot(to, eye->right()) < 0.0f) angle = -angle;
  transform()->Rotate(Vector3(0.0f, angle, 0.0f), Transform::Space::World);
  // UpdateWeapon runs later in the same frame and fires on this without a key press.
  input.primaryFire = true;
}

void Gorsan::UpdateWeapon(CharacterInputController& input) {
  // An empty slot in hand has nothing to fire and nothing to drop.
  if (!weapon || !weapon->initialized) return;
  const bool fired = weapon->Update(input.primaryFire, &hitData);
  // The weapon goes only in a frame in which it did not fire, so the one that spends the last
  // round keeps it. The test is for exactly zero; a negative count does not drop the weapon.
  if (!fired && weapon->ammo == 0) RemoveWeapon(currentWeapon);
}

void Gorsan::UpdateEquipment(CharacterInputController& input) {
  if (CharacterUserInput* user = userInput(); user && user->nextPower) {
    const int n = int(std::size(EnumNames<POWERS>::names));
    // After the last power the choice wraps to the first: with 4 names, 3 becomes (3 + 1) % 4 = 0.
    currentPower = static_cast<POWERS>((static_cast<int>(currentPower) + 1) % n);
  }
  // The value is clamped before it is compared, because RebuildExplosive looks up its name.
  currentExplosive = ClampEnum(currentExplosive);
  if (currentExplosive != previousExplosive) RebuildExplosive();
  // hitData still comes from the previous frame here, as UpdateAim runs later. The throw is
  // animated only when the explosive reports that it went off his hand.
  if (explosive && explosive->Update(input.secondaryFire, hitData))
    if (Animator* a = animator.get()) a->SetTrigger("Throw");
  currentPower = ClampEnum(currentPower);
  if (currentPower != previousPower) {
    RebuildPower();
    Debug::Log("[Gorsan] Power " + (power ? power->type : std::string("None")));
  }
  if (power) power->Update(input.powerOn);
  for (auto& g : gadgets)
    if (g) g->Update();
}

void Gorsan::UpdateAim() {
  Vector3 origin, along;
  CameraData* cam = ActiveCameraData();
  // With these camera settings the view is no guide to the aim, so the ray follows the gun itself.
  if (cam && cam->settings == "GorsanReverse" && weapon && weapon->initialized) {
    origin = weapon->bulletOrigin();
    along = weapon->bulletDirection();
  } else if (cameraObject) {
    origin = cameraObject->transform()->position();
    along = cameraObject->transform()->forward();
    // The view sits behind him: what stands between it and him (a post the view backs into) is
    // behind his gun, and a shot at it would go backwards. The ray starts level with him.
    const float behind = Vec3::Dot(transform()->position() - origin, along);
    // With the camera 3.0 behind him along the view, the start moves 3.0 forward; a negative value
    // means it is already ahead of him and stays.
    if (behind > 0.0f) origin = origin + along * behind;
  } else {
    origin = transform()->position() + Vector3(0.0f, 1.6f, 0.0f);
    along = transform()->forward();
  }
  ray.origin = origin;
  ray.direction = along;
  // From over his shoulder the ray can cross his own body (or the jetpack on his layer); a stop
  // there would be a point-blank shot into himself.
  const int aimMask = layerMask & ~Layers::Bit(gameObject()->layer);
  const bool hit = Physics::Raycast(origin, along, rayCastHit, 500.0f, aimMask);
  hitData.result = hit;
  hitData.position = hit ? rayCastHit.point : Vector3(0.0f);
  // On a miss the direction is simply up and the position and distance are zero, so readers have
  // to check result first.
  hitData.direction = hit ? rayCastHit.normal : Vec3::up;
  // The ray starts at the view but the distance counts from the muzzle, when there is a weapon to
  // give one.
  const Vector3 muzzle = weapon && weapon->initialized ? weapon->bulletOrigin() : origin;
  hitData.distance = hit ? Vec3::Distance(muzzle, rayCastHit.point) : 0.0f;
  hitData.gameObject = hit ? rayCastHit.gameObject() : nullptr;
}

void Gorsan::UpdateVehicleBuild(CharacterInputController& input) {
  // The spot must be at least 4.0 away, counted from the muzzle, which keeps a new vehicle from
  // appearing on top of him.
  if (!input.buildVehicle || !hitData.result || hitData.distance < 4.0f) return;
  if (!GorsanLinks::buildGeneratorVehicle) return;
  // A copy, so his own spawn data keeps its position and rotation.
  SpawnData at = spawnData;
  at.position = hitData.position;
  at.rotation = transform()->rotation();
  GorsanLinks::buildGeneratorVehicle(input.selectedVehicle, at);
}

// Clears the last frame's answer first, so every early return leaves him with nothing to enter.
// isInVehicle is not touched here.
void Gorsan::UpdateVehicleData() {
  vehicleData.canEnterVehicle = false;
  vehicleData.vehicle.reset();
  vehicleData.name.clear();
  vehicleData.type = "Vehicle";
  if (!GorsanLinks::closestVehicle) return;
  GameObject* vehicle = GorsanLinks::closestVehicle(gameObject());
  if (!vehicle) return;
  const Vector3 from = transform()->position() + Vector3(0.0f, 1.0f, 0.0f);
  const Vector3 to = vehicle->transform()->position() - from;
  vehicleData.ray.origin = from;
  vehicleData.ray.direction = Vec3::Normalized(to);
  // The mask holds buildings as well as vehicles, so a wall in between stops the ray and the
  // vehicle behind it cannot be entered.
  if (!Physics::Raycast(from, to, vehicleData.rayCastHit, 50.0f, vehicleData.layerMask)) return;
  GameObject* hitObject = vehicleData.rayCastHit.gameObject();
  if (!hitObject) return;
  // The ray may strike a part of the vehicle, so the hit is traced up to its top parent in that
  // layer before the comparison.
  GameObject* top = GenericFunctionsScript::FindTopParentInCurrentLayer(hitObject, hitObject->layer);
  // The range counts to the surface struck, not to the vehicle's centre: with the default 2.5, a
  // side 2.0 away will do even if the centre is 4.0 away.
  if (top != vehicle || vehicleData.rayCastHit.distance > vehicleData.canEnterRange) return;
  vehicleData.canEnterVehicle = true;
  vehicleData.vehicle = vehicle;
  // The engine's copy suffix goes.
  vehicleData.name = vehicle->name.size() > 7 ? vehicle->name.substr(0, vehicle->name.size() - 7) : std::string();
  vehicleData.type = GorsanLinks::vehicleType ? GorsanLinks::vehicleType(vehicle) : "Vehicle";
}

void Gorsan::UpdateEnterVehicle(CharacterInputController& input) {
  if (!input.use || !vehicleData.canEnterVehicle || !GorsanLinks::enterVehicle) return;
  // Clears the controls before the vehicle takes over, so that a held key is not left set on him.
  input.Reset();
  // Time must run normally in the vehicle: nothing ends bullet time there.
  if (isInBulletTime) ExitBulletTime();
  // The hook may refuse; he then stays on foot, though bullet time has already ended.
  vehicleData.isInVehicle = GorsanLinks::enterVehicle(vehicleData.vehicle.get(), gameObject());
  if (vehicleData.isInVehicle) {
    GorsanSounds::Play("Interface/VehicleExit");
    vehicleData.canEnterVehicle = false;
  }
}

// Turns the rest pose from FindSpine by mouseSettings.y about the pivot's own forward axis, so 0
// gives the rest pose back. While paused or dead the last lean stays.
void Gorsan::LateUpdate() {
  if (Data::pause || IsDead()) return;
  GameObject* s = spine.get();
  CameraScript* rig = cameraScript.get();
  if (!s || !rig) return;
  // The pivot is not animated, so the lean is set, not added, every frame.
  s->transform()->set_localRotation(spineLocalRotation_ * Quat::AngleAxis(rig->mouseSettings.y, Vec3::forward));
}

void Gorsan::OnEnable() {
  if (!initialized_ || !allowInput) return;
  // Being switched on again means he is out of the vehicle, and the held weapon's animator flag is
  // raised anew.
  vehicleData.isInVehicle = false;
  if (weapon && weapon->initialized)
    if (Animator* a = animator.get()) a->SetBool(weapon->type, true);
}

void Gorsan::OnDisable() {
  // Leaving the scene, getting into a vehicle or dying: the world must not stay slowed.
  if (isInBulletTime) ExitBulletTime();
}

void Gorsan::UpdateBulletTime() {
  CharacterInputController* input = controller.get();
  const bool held = input && input->bulletTime;
  // A reference, so draining and refilling write straight into the character's data.
  float& reserve = characterData->bulletTimeAsPercentage;
  // Starting needs more than half the reserve, while a running one may drain to almost nothing. A
  // full reserve lasts about 4 seconds at 0.25 a second; from empty it takes 5 seconds at 0.1 a
  // second to pass the half, even with the key held.
  if (held && reserve > 0.5f && !isInBulletTime && !vehicleData.isInVehicle) EnterBulletTime();
  if (reserve < 0.01f || (isInBulletTime && !held)) ExitBulletTime();
  // Real time, so the slowed clock does not stretch the drain.
  const float realStep = Time::unscaledDeltaTime;
  if (!isInBulletTime) {
    reserve = std::min(1.0f, reserve + 0.1f * realStep);
  } else {
    reserve = std::max(0.0f, reserve - 0.25f * realStep);
    if (CameraData* cam = ActiveCameraData()) cam->shakeIntensity = 0.0f;
  }
}

void Gorsan::EnterBulletTime() {
  isInBulletTime = true;
  GorsanSounds::Play("Interface/GadgetBulletTime");
  if (CameraManager::activeCamera) CameraManager::UpdateSettings("GorsanBulletTime", gameObject());
  Time::timeScale = BulletTimeScale;
  // The physics step changes together with the time scale; otherwise the slowed world would get
  // fewer steps per real second and move in jerks.
  Time::fixedDeltaTime = BulletTimeFixedStep;
  Debug::Log("[Gorsan] EnterBulletTime()");
}

// Also called while bullet time is off, whenever the reserve is below 0.01. The camera and clock
// are set to normal either way; only the log line depends on whether it was running.
void Gorsan::ExitBulletTime() {
  const bool wasRunning = isInBulletTime;
  isInBulletTime = false;
  if (CameraManager::activeCamera) CameraManager::UpdateSettings("Gorsan", gameObject());
  Time::timeScale = 1.0f;
  Time::fixedDeltaTime = NormalFixedStep;
  if (wasRunning) Debug::Log("[Gorsan] ExitBulletTime()");
}

}  // namespace gorsan
