// The hero: weapon slots, bullet time, death and the pigeon, the jetpack.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/characters/CharacterAnimationEventCatcher.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/GorsanLinks.h"
#include "game/characters/GorsanSounds.h"
#include "game/data/DataRecord.h"
#include "game/data/Loader.h"
#include "game/characters/Jetpack.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "tests/hero/HeroFixture.h"

using namespace gorsan;

namespace hero_test {
namespace {

using namespace engine;

class GorsanTest : public HeroFixture {
 protected:
  void SetUp() override {
    Floor();
    hero = BuildHero();
    ASSERT_NE(hero, nullptr);
  }
  // Fills the slots named by `owned` (the rest stay placeholders) with `inHand` in hand.
  void Arm(std::initializer_list<WEAPONS> owned, WEAPONS inHand) {
    for (WEAPONS w : owned) hero->AddWeapon(w);
    const int slot = hero->SlotOf(inHand);
    while (hero->SlotOf(hero->currentWeapon) > slot) hero->PreviousWeapon();
    while (hero->SlotOf(hero->currentWeapon) < slot) hero->NextWeapon();
  }
  void Key(KeyCode k, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = k;
    Input::Apply(e);
  }
  Gorsan* hero = nullptr;
};

TEST_F(GorsanTest, ASkinLoadsFromItsTexturePath) {
  // Only the path the skin textures live under makes a texture.
  Resources::SetLoader<Texture>(
      [](const std::string& path) -> std::shared_ptr<Texture> {
        return path == "Textures/Gorsan/GorsanRed_Texture" ? std::make_shared<Texture>(4, 4, path) : nullptr;
      },
      "SkinProbe");
  Gorsan* hero = BuildHero();
  ASSERT_NE(hero, nullptr);
  hero->ChangeSkin("Red");
  EXPECT_FALSE(log.Contains("Could not load the new skin"));
}

TEST_F(GorsanTest, SwitchingSkipsEmptySlotsAndStopsOrWrapsAtTheEnds) {
  // Slots: DesertEagle, Remington, AK47, Rpg.
  struct Case {
    bool phone;
    std::initializer_list<WEAPONS> owned;
    WEAPONS from;
    bool next;
    WEAPONS expected;
  };
  const Case cases[] = {
      {false, {WEAPONS::AK47}, WEAPONS::DesertEagle, true, WEAPONS::AK47},       // over the empty shotgun
      {false, {WEAPONS::Rpg}, WEAPONS::Rpg, true, WEAPONS::Rpg},                 // last slot: nothing
      {true, {WEAPONS::Rpg}, WEAPONS::Rpg, true, WEAPONS::DesertEagle},          // phone: wraps
      {false, {}, WEAPONS::DesertEagle, true, WEAPONS::DesertEagle},             // nothing else owned
      {false, {WEAPONS::Rpg}, WEAPONS::Rpg, false, WEAPONS::DesertEagle},        // back over two empties
      {false, {WEAPONS::AK47}, WEAPONS::DesertEagle, false, WEAPONS::DesertEagle},  // slot 0: nothing
  };
  for (const Case& c : cases) {
    TearDown();
    world->DestroyAllObjects();
    CharacterManager::Initialize();
    GameData::mobile = c.phone;
    Floor();
    hero = BuildHero();
    ASSERT_NE(hero, nullptr);
    Arm(c.owned, c.from);
    log.Clear();
    if (c.next) {
      hero->NextWeapon();
    } else {
      hero->PreviousWeapon();
    }
    EXPECT_EQ(hero->currentWeapon, c.expected) << EnumName(c.from) << (c.next ? " next" : " previous");
    EXPECT_EQ(hero->weapon, hero->weapons[size_t(hero->SlotOf(c.expected))].get());
    if (c.from == c.expected && c.next) {
      EXPECT_FALSE(log.Contains("Weapon in hand")) << "no switch, no sound";
    }
  }
}

TEST_F(GorsanTest, AWeaponThatRunsDryIsDroppedAndTheNextLowerOneTaken) {
  Arm({WEAPONS::Remington, WEAPONS::AK47}, WEAPONS::AK47);
  ASSERT_EQ(hero->amountOfWeapons, 3);
  hero->weapon->ammo = 0;
  Frames(2);
  EXPECT_EQ(hero->currentWeapon, WEAPONS::Remington);
  EXPECT_FALSE(hero->weapons[size_t(hero->SlotOf(WEAPONS::AK47))]->initialized);
  EXPECT_EQ(hero->amountOfWeapons, 2);
  // Picking up an owned weapon adds a magazine and keeps the one in hand.
  Weapon* shotgun = hero->weapon;
  const int ammo = shotgun->ammo;
  hero->AddWeapon(WEAPONS::Remington);
  EXPECT_EQ(hero->weapon, shotgun);
  EXPECT_EQ(shotgun->ammo, ammo + shotgun->magazine);
}

TEST_F(GorsanTest, APlaceholderInHandFiresAndDropsNothing) {
  hero->AddWeapon(WEAPONS::AK47);
  hero->weapon->ammo = 0;
  Frames(2);  // AK47 dropped; the pistol in slot 0 is back in hand
  hero->RemoveWeapon(WEAPONS::DesertEagle);  // drops the pistol: nothing below, placeholder in hand
  ASSERT_FALSE(hero->weapon->initialized);
  hero->RemoveWeapon(hero->currentWeapon);
  hero->controller->primaryFire = true;
  Frames(5);
  EXPECT_FALSE(hero->weapon->initialized);
}

TEST_F(GorsanTest, TheMagnumFromTheShopSitsInThePistolSlot) {
  TearDown();
  world->DestroyAllObjects();
  GameData::boughtShopItems = {"ShopItem12"};
  WeaponManager::Initialize();
  CharacterManager::Initialize();
  Floor();
  hero = BuildHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->availableWeapons.front(), "Magnum");
  EXPECT_EQ(hero->currentWeapon, WEAPONS::Magnum);
  EXPECT_EQ(hero->weapon->type, "DesertEagle");  // the animator flag it holds with
  hero->AddWeapon(WEAPONS::AK47);
  hero->PreviousWeapon();
  EXPECT_EQ(hero->currentWeapon, WEAPONS::Magnum);
  hero->AddWeapon(WEAPONS::Magnum);  // owned: a magazine more, no second pistol
  EXPECT_EQ(hero->amountOfWeapons, 2);
}

TEST_F(GorsanTest, BulletTimeNeedsMoreThanHalfTheMeterAndRunsOnRealTime) {
  struct Case {
    float reserve;
    bool starts;
  };
  for (Case c : {Case{0.5f, false}, Case{0.51f, true}}) {
    hero->characterData->bulletTimeAsPercentage = c.reserve;
    hero->controller->bulletTime = true;
    Time::unscaledDeltaTime = 0.02f;
    hero->UpdateBulletTime();
    EXPECT_EQ(hero->isInBulletTime, c.starts) << c.reserve;
  }
  EXPECT_FLOAT_EQ(Time::timeScale, Gorsan::BulletTimeScale);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, Gorsan::BulletTimeFixedStep);
  // Held on: the meter empties in about 2 real seconds and bullet time ends by itself.
  int frames = 0;
  while (hero->isInBulletTime && frames < 500) {
    hero->UpdateBulletTime();
    ++frames;
  }
  EXPECT_NEAR(frames * 0.02f, 2.0f, 0.06f);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, Gorsan::NormalFixedStep);
  // It refills at a tenth per second.
  hero->controller->bulletTime = false;
  for (int i = 0; i < 50; ++i) hero->UpdateBulletTime();
  EXPECT_NEAR(hero->characterData->bulletTimeAsPercentage, 0.1f, 0.01f);
  // Releasing the input ends it in the same frame.
  hero->characterData->bulletTimeAsPercentage = 1.0f;
  hero->controller->bulletTime = true;
  hero->UpdateBulletTime();
  hero->controller->bulletTime = false;
  hero->UpdateBulletTime();
  EXPECT_FALSE(hero->isInBulletTime);
}

TEST_F(GorsanTest, TheControlsOfAFrameReachTheHeroInThatFrame) {
  hero->characterData->bulletTimeAsPercentage = 1.0f;
  Key(KeyCode::Q, true);  // "GorsanTime"
  Frames(1);
  EXPECT_TRUE(hero->isInBulletTime) << "the press acts in its own frame";
  Frames(3);
  Key(KeyCode::Q, false);
  Frames(1);
  EXPECT_FALSE(hero->isInBulletTime) << "the release acts in its own frame";
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(GorsanTest, WhatHeAimsAtReadsAsNothingOnceItIsDestroyed) {
  // A crate at eye height straight ahead.
  const Transform* body = hero->transform();
  GameObject* crate = world->CreateObject("Crate");
  crate->transform()->set_position(body->position() + body->forward() * 6.0f + Vector3(0.0f, 1.6f, 0.0f));
  crate->AddComponent<BoxCollider>()->set_size({2.0f, 2.0f, 2.0f});
  Frames(2);
  ASSERT_EQ(GameData::currentObjectUnderMouse.get(), crate);
  world->Destroy(crate);
  Frames(1);
  EXPECT_FALSE(GameData::currentObjectUnderMouse);
}

TEST_F(GorsanTest, AShotAimedPastHisOwnBodyGoesOnAndLeavesHimUnhurt) {
  // The view from behind him, at chest height, straight through his body at a crate beyond, and
  // backed into a post that stands between it and his back.
  const Transform* body = hero->transform();
  GameObject* eye = world->CreateObject("ShoulderView");
  eye->transform()->set_position(body->position() - body->forward() * 3.0f + Vector3(0.0f, 1.2f, 0.0f));
  eye->transform()->set_rotation(body->rotation());
  hero->cameraObject = eye;
  GameObject* post = world->CreateObject("Post");
  post->transform()->set_position(body->position() - body->forward() * 1.8f + Vector3(0.0f, 1.2f, 0.0f));
  post->AddComponent<BoxCollider>()->set_size({0.35f, 3.0f, 0.35f});
  GameObject* crate = world->CreateObject("Crate");
  crate->transform()->set_position(body->position() + body->forward() * 12.0f + Vector3(0.0f, 1.2f, 0.0f));
  crate->AddComponent<BoxCollider>()->set_size({2.0f, 2.0f, 2.0f});
  for (WEAPONS w : {WEAPONS::DesertEagle, WEAPONS::AK47}) {
    Arm({WEAPONS::AK47}, w);
    Frames(1);  // the trigger released first, so the pull fires at once
    const float health = hero->characterData->health;
    const int shots = ProjectileManager::projectileCounter;
    Key(KeyCode::Mouse0, true);
    Frames(10);
    Key(KeyCode::Mouse0, false);
    Frames(1);
    ASSERT_GT(ProjectileManager::projectileCounter, shots) << EnumName(w) << " never fired";
    EXPECT_EQ(hero->hitData.gameObject.get(), crate) << EnumName(w);
    EXPECT_FLOAT_EQ(hero->characterData->health, health) << EnumName(w) << " hurt the hero";
  }
}

TEST_F(GorsanTest, DyingOrGettingIntoAVehicleInBulletTimeRestoresTime) {
  hero->characterData->bulletTimeAsPercentage = 1.0f;
  hero->EnterBulletTime();
  hero->gameObject()->SetActive(false);  // what entering a vehicle does to the hero object
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, Gorsan::NormalFixedStep);
  hero->gameObject()->SetActive(true);

  hero->EnterBulletTime();
  ProjectileData lethal;
  lethal.damage = 1000.0f;
  EXPECT_TRUE(hero->Damage(lethal, HitData()));
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, Gorsan::NormalFixedStep);
}

TEST_F(GorsanTest, WithThePigeonALethalHitGivesASecondLife) {
  hero->AddGadget(GADGETS::Pigeon);
  ProjectileData lethal;
  lethal.damage = 250.0f;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(hero->Damage(lethal, HitData()));
    EXPECT_FLOAT_EQ(hero->characterData->health, hero->characterData->maxHealth);
    EXPECT_FALSE(hero->IsDead());
  }
  EXPECT_TRUE(log.Contains("[Gorsan] Respawn()"));
  // Gained twice, still one gadget.
  hero->AddGadget(GADGETS::Pigeon);
  EXPECT_EQ(hero->gadgets.size(), 1u);
}

TEST_F(GorsanTest, WithoutThePigeonTheHeroDiesOnceAndReportsIt) {
  int failed = 0;
  GorsanLinks::failMission = [&failed] { ++failed; };
  ProjectileData hit;
  hit.damage = 60.0f;
  EXPECT_FALSE(hero->Damage(hit, HitData()));
  EXPECT_TRUE(hero->Damage(hit, HitData()));
  EXPECT_TRUE(hero->IsDead());
  EXPECT_EQ(failed, 1);
  GameObject* body = hero->gameObject();
  Frames(1);
  EXPECT_FALSE(Scripts::gorsan);  // the hero component is gone, the body stays
  EXPECT_NE(body->GetComponent<CharacterAnimationEventCatcher>(), nullptr);
}

TEST_F(GorsanTest, TheJetpackThrustsWhileJumpIsHeldAndSoundsItsStates) {
  auto* jetpack = hero->gameObject()->AddComponent<Jetpack>();
  jetpack->Initialize();
  ASSERT_TRUE(jetpack->jetpack);
  Frames(10);
  const float ground = hero->transform()->position().y;
  Key(KeyCode::Space, true);
  Frames(2);  // wanted in the frame, thrusting from the next physics step
  EXPECT_TRUE(jetpack->jetpackOn);
  EXPECT_TRUE(jetpack->jetpackState);
  EXPECT_TRUE(log.Contains("[Jetpack] Thrust on"));
  Frames(40);
  EXPECT_GT(hero->transform()->position().y, ground + 3.0f);
  EXPECT_LE(hero->characterMotor->movement.velocity.y, Jetpack::MaxUpwardSpeed + 1e-3f);
  Key(KeyCode::Space, false);
  Frames(2);
  EXPECT_FALSE(jetpack->jetpackState);
  EXPECT_TRUE(log.Contains("[Jetpack] Thrust off"));
  // No input allowed, no thrust.
  hero->AllowInput(false);
  Key(KeyCode::Space, true);
  Frames(2);
  EXPECT_FALSE(jetpack->jetpackOn);
}

TEST_F(GorsanTest, FootstepEventsPlayANumberedStep) {
  EXPECT_EQ(GorsanSounds::PickVariant("GorsanFootstep_1").substr(0, 14), "GorsanFootstep");
  for (int i = 0; i < 20; ++i) {
    const std::string v = GorsanSounds::PickVariant("GorsanFootstep_4");
    ASSERT_TRUE(v == "GorsanFootstep1" || v == "GorsanFootstep2" || v == "GorsanFootstep3") << v;
  }
  EXPECT_EQ(GorsanSounds::PickVariant("GorsanJump"), "GorsanJump");
  // Every hero sound has a clip of its own or a stand-in.
  for (const char* n : {"Characters/Gorsan/GorsanSwitchWeapon", "Characters/Gorsan/GorsanJump",
                        "Characters/Gorsan/GorsanHit3", "Characters/Gorsan/GorsanDeath2",
                        "Characters/Gorsan/GorsanFootstep2"}) {
    const std::string r = GorsanSounds::Resolve(n);
    EXPECT_NE(Loader::LoadAudio("SFX/" + r + "_SFX"), nullptr) << n << " -> " << r;
  }
}

}  // namespace
}  // namespace hero_test
