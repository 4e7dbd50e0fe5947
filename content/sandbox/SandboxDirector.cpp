/*
 * Stands in for a mission: Start sets up the managers, then the hero, his weapons and the input;
 * Update steps the sound and polls the test keys; OnDestroy puts the shared state back. Time
 * settings, the pause flag and the hero's links are static and outlast the scene, which is why
 * both ends of its life set them. The hero is reached through Scripts::gorsan and checked before
 * use, as he may be absent.
 */
#include "content/sandbox/SandboxDirector.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Gorsan.h"
#include "game/characters/GorsanLinks.h"
#include "game/characters/Jetpack.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/services/AudioManager.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionManager.h"
#include "game/startup/SubsystemWiring.h"

using namespace gorsan;

namespace content {

using namespace engine;

void SandboxDirector::Start() {
  // A scene left paused or in slow motion would otherwise pass that on to this one.
  Time::timeScale = 1.0f;
  Time::fixedDeltaTime = Gorsan::NormalFixedStep;
  Data::pause = false;
  CameraManager::Initialize();
  CameraManager::AddCamera();
  MissionManager::InitializeManagers();
  // No mission runs here to react, so both links just log. They are set before the hero is built,
  // ready for his first call.
  GorsanLinks::failMission = [] { Debug::Log("[Sandbox] The hero is dead; Backspace starts again"); };
  GorsanLinks::fade = [](const std::string& name) { Debug::Log("[Sandbox] Fade " + name); };

  GameObject* spawn = GameObject::Find("GorsanSpawn");
  CharacterManager::AddCharacter("Gorsan", CONTROLLER::User, spawn);
  // AddCharacter's outcome is read back from here. On null the rest of the set-up is skipped, and
  // Update still offers the restart key.
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero) {
    Debug::LogError("[Sandbox] The hero could not be built");
    return;
  }
  CameraManager::UpdateSettings("Gorsan", hero->gameObject());
  // The whole arsenal, the pistol in hand.
  hero->AddWeapon(WEAPONS::Rpg);
  hero->AddWeapon(WEAPONS::AK47);
  hero->AddWeapon(WEAPONS::Remington);
  hero->PreviousWeapon();
  hero->gameObject()->AddComponent<Jetpack>()->Initialize();
  hero->AllowInput(true);
  CameraManager::AllowInput(true);
  Debug::Log("[Sandbox] Ready: " + std::to_string(hero->amountOfWeapons) + " weapons, " +
             std::to_string(hero->explosive ? hero->explosive->explosiveData.ammo : 0) + " grenades, jetpack");
}

void SandboxDirector::Update() {
  if (Scripts::audioManager) Scripts::audioManager->Update();
  // Tested before the hero is looked at, so a restart works when he is dead or was never built.
  // The return keeps the other keys from acting on a scene that is being replaced.
  if (Input::GetKeyDown(KeyCode::Backspace)) {
    World::Current()->LoadScene("Sandbox");
    return;
  }
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero || hero->IsDead()) return;
  static constexpr std::array<KeyCode, 5> gadgetKeys{KeyCode::F1, KeyCode::F2, KeyCode::F3, KeyCode::F4, KeyCode::F5};
  // The index is cast straight to the enum, F1 giving value 0 and F5 value 4, so the keys must
  // stay in the enum's order.
  for (size_t i = 0; i < gadgetKeys.size(); ++i)
    if (Input::GetKeyDown(gadgetKeys[i])) hero->AddGadget(static_cast<GADGETS>(i));
  if (Input::GetKeyDown(KeyCode::R)) {
    for (WEAPONS w : {WEAPONS::Remington, WEAPONS::AK47, WEAPONS::Rpg}) hero->AddWeapon(w);
    if (hero->explosive) hero->explosive->explosiveData.ammo += 10;
  }
  if (Input::GetKeyDown(KeyCode::H)) {
    // Goes through the hero's own Damage with 25 points and an empty hit, so no shot is needed to
    // try out injury and death.
    ProjectileData hurt;
    hurt.damage = 25.0f;
    hero->Damage(hurt, HitData());
  }
}

void SandboxDirector::OnDestroy() {
  // The scene's stand-ins give way to the game's links.
  gorsan::WireSubsystems();
  Time::timeScale = 1.0f;
  Time::fixedDeltaTime = Gorsan::NormalFixedStep;
}

}  // namespace content
