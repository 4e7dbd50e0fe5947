/*
 * Sets up the world the hero tests run in: physics and animation modules, data texts, registered
 * content, scripts and managers, all in the constructor. On top of that a test adds a floor, a
 * hero or weapon entries of its own. The entries go into the shared "Weapons" dictionary, so the
 * tests set them before they initialize the weapon concerned.
 */
#include "tests/hero/HeroFixture.h"

#include <cstdlib>
#include <vector>

#include "content/GameContent.h"
#include "engine/animation/AnimationModule.h"
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/GorsanLinks.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/combat/equipment/EquipmentLinks.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/data/TextLoader.h"
#include "game/data/GameDataTexts.h"
#include "game/missions/MissionManager.h"

using namespace gorsan;

namespace hero_test {

using namespace engine;

HeroFixture::HeroFixture() {
  engine::WorldSetup setup;
  setup.physics = setup.animation = true;
  AddModules(setup);
  // An unset variable gives null, which std::string must not be built from; the current directory
  // then stands in, so the run has to start where content/data is found.
  const char* src = std::getenv("GORSAN_SOURCE_DIR");
  Resources::SetDataFolder(std::string(src ? src : ".") + "/content/data");
  GameDataTexts::Load();
  content::RegisterGameContent(*world);
  Scripts::Initialize();
  MissionManager::InitializeManagers();
}

HeroFixture::~HeroFixture() = default;

void HeroFixture::Floor() {
  GameObject* floor = world->CreateObject("Floor");
  floor->transform()->set_position({0.0f, -0.5f, 0.0f});
  // One unit thick and centred at y = -0.5, the box has its top face at y = 0.
  floor->AddComponent<BoxCollider>()->set_size({200.0f, 1.0f, 200.0f});
}

Gorsan* HeroFixture::BuildHero() {
  GameObject* spawn = world->CreateObject("GorsanSpawn");
  spawn->transform()->set_rotation(Quat::Euler(Vector3(0.0f, 90.0f, 0.0f)));
  CharacterManager::AddCharacter("Gorsan", CONTROLLER::User, spawn);
  // The new character is picked up through Scripts::gorsan, so a failed build shows as null there
  // and is passed on to the test.
  Gorsan* hero = Scripts::gorsan.get();
  if (hero) hero->AllowInput(true);
  return hero;
}

void HeroFixture::SetWeaponData(const std::string& aName, const std::string& aEntryText) {
  DicDictionaryPtr parsed = DicDictionary::Make();
  TextLoader::LoadText("Weapons_Begin\n    " + aName + " " + aEntryText + "\nWeapons_End\n", parsed, "test");
  // Only the named entry is taken from the parsed text, so the other weapons keep their data.
  Data::SharedDict("Weapons")->Set(aName, *parsed->Get("Weapons")->d().Get(aName));
}

}  // namespace hero_test
