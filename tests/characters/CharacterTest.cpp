/*
 * Exercises how characters are created, counted, driven and hit, with the combat fixture's
 * TestEnemy in the enemy's place. Creation goes through CharacterManager::AddCharacter, which
 * looks up the type's data, builds the body and puts it under the shared characterHolder, where
 * the tests read the result back. Static flags in GameData and Data steer this, so a test sets
 * them before the call they should affect. The return value tells refusal from acceptance, not
 * whether a body exists: a type without data is accepted and builds nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/characters/CharacterAnimationEventCatcher.h"
#include "game/data/GameLayers.h"
#include "tests/combat/CombatFixture.h"

using namespace gorsan;

using namespace engine;
using gorsan_test::CombatFixture;
using gorsan_test::TestEnemy;

namespace {

class Characters : public CombatFixture {
 protected:
  // The base constructor has already loaded the data and registered the enemy type when this runs.
  Characters() { CharacterManager::Initialize(); }
  static SpawnData At(Vector3 p, float yaw = 0.0f) {
    SpawnData s;
    s.position = p;
    s.rotation = Quat::Euler(0, yaw, 0);
    return s;
  }
  int Count() const { return CharacterManager::characterHolder->transform()->childCount(); }
};

TEST_F(Characters, LimitRefusesTheNextCharacter) {
  for (bool phone : {false, true}) {
    CharacterManager::Reset();
    // The flag has to be set before Initialize, since the limit is checked straight after it: 250
    // in the first round, 21 in the second.
    GameData::mobile = phone;
    CharacterManager::Initialize();
    const int limit = phone ? 21 : 250;
    EXPECT_EQ(CharacterManager::maximumAllowedCharacters, limit);
    GameObject* holder = CharacterManager::characterHolder.get();
    while (holder->transform()->childCount() < limit - 1) world->CreateObject("Filler", holder);
    // The fillers leave one free place. On a phone that is 20 fillers, so this call makes the 21st
    // child and the next one is refused. Plain objects under the holder count towards the limit as
    // well.
    EXPECT_TRUE(CharacterManager::AddCharacter("EnemySoldier", CONTROLLER::AI, At({0, 0, 0})));
    EXPECT_EQ(holder->transform()->childCount(), limit);
    EXPECT_FALSE(CharacterManager::AddCharacter("EnemySoldier", CONTROLLER::AI, At({0, 0, 0})));
    EXPECT_EQ(holder->transform()->childCount(), limit);
    // Removing the holder takes its children along, so the second round does not inherit the first
    // round's 250.
    world->DestroyImmediate(holder);
  }
}

TEST_F(Characters, TypesWithoutKindOrEntryBuildNothing) {
  EXPECT_TRUE(CharacterManager::AddCharacter("Pedestrian", CONTROLLER::AI, At({0, 0, 0})));  // not in the data
  EXPECT_TRUE(log.Contains("No entry \"Pedestrian\""));
  // In the data, but not a fighting kind.
  DicEntry extra = DicEntry::MakeDict();
  extra.d().Set("prefab", DicEntry("EnemySuit"));
  Data::SharedDict("Characters")->Set("Civilian", extra);
  EXPECT_TRUE(CharacterManager::AddCharacter("Civilian", CONTROLLER::AI, At({0, 0, 0})));
  EXPECT_EQ(Count(), 0);
}

TEST_F(Characters, EnemiesAreRefusedWhenBuildingAIIsOffOrTheBodyIsMissing) {
  GameData::buildAI = false;
  EXPECT_FALSE(CharacterManager::AddCharacter("EnemySwat", CONTROLLER::AI, At({0, 0, 0})));
  GameData::buildAI = true;
  // The entry stays valid but names a prefab that does not exist. The call must then fail, log the
  // path built from that name, and leave no half-made body under the holder.
  Data::SharedDict("Characters")->GetDict("EnemySwat")->At("prefab").s("Ghost");
  EXPECT_FALSE(CharacterManager::AddCharacter("EnemySwat", CONTROLLER::AI, At({0, 0, 0})));
  EXPECT_TRUE(log.Contains("Prefabs/Enemies/Ghost_Prefab"));
  EXPECT_EQ(Count(), 0);
}

TEST_F(Characters, CreatedEnemyIsTunedPlacedAndParented) {
  ASSERT_TRUE(CharacterManager::AddCharacter("EnemyArmored", CONTROLLER::AI, At({3, 0, 7}, 90.0f)));
  ASSERT_EQ(Count(), 1);
  GameObject* body = CharacterManager::characterHolder->transform()->GetChild(0)->gameObject();
  // This finds a component only because the fixture registered TestEnemy under the type name
  // "Enemy".
  auto* c = body->GetComponent<TestEnemy>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->type, "EnemyArmored");
  EXPECT_EQ(c->characterData->health, 120.0f);
  EXPECT_EQ(c->characterData->prefab, "EnemyArmored");
  EXPECT_NEAR(Vec3::Distance(body->transform()->position(), {3, 0, 7}), 0.0f, 1e-4f);
  EXPECT_NEAR(body->transform()->eulerAngles().y, 90.0f, 1e-2f);
  ASSERT_NE(c->characterController.get(), nullptr);
  // With a height of 1.85 the capsule reaches 0.925 below this centre, so its lower end sits 0.085
  // above the body's origin.
  EXPECT_EQ(c->characterController->center(), Vector3(0, 1.01f, 0));
  EXPECT_EQ(c->characterController->radius(), Character::CapsuleRadius);
  EXPECT_EQ(c->characterController->height(), 1.85f);
  EXPECT_EQ(c->characterController->slopeLimit, 90.0f);
  CharacterMotor* m = c->characterMotor.get();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->movement.maxForwardSpeed, 5.0f);
  EXPECT_EQ(m->movement.gravity, 80.0f);
  EXPECT_EQ(m->jumping.extraHeight, 0.0f);
  EXPECT_FALSE(m->sliding.enabled);
  EXPECT_FALSE(m->useFixedUpdate);
  EXPECT_NE(c->animator.get(), nullptr);  // the figure's animator
  EXPECT_EQ(body->layer, gorsan::GameLayers::Enemies);
}

TEST_F(Characters, ImpactTypeBySizeOfHit) {
  TestEnemy* e = Enemy({0, 0, 0});
  // Both limits belong to the smaller class: 1.0 is still small and 5.0 still medium, while 1.01
  // and 5.01 fall into the next one. Once playerDead is set, the size no longer matters.
  const std::pair<float, const char*> table[] = {
      {0.5f, "EnemyHitSmall"}, {1.0f, "EnemyHitSmall"}, {1.01f, "EnemyHitMedium"},
      {5.0f, "EnemyHitMedium"}, {5.01f, "EnemyHitLarge"}, {500.0f, "EnemyHitLarge"}};
  for (auto [damage, name] : table) EXPECT_EQ(e->GetImpactType(damage), name) << damage;
  e->characterData->playerDead = true;
  for (auto [damage, name] : table) EXPECT_EQ(e->GetImpactType(damage), "EnemyDie") << damage;
}

TEST_F(Characters, AimAssistPicksTheNearestEnemyJustBelowInTheCone) {
  GameObject* camera = world->CreateObject("Camera");
  camera->transform()->set_position({0, 3, 0});  // looking along +z
  GameObject* holder = CharacterManager::characterHolder.get();
  auto enemyAt = [&](Vector3 p) {
    TestEnemy* e = Enemy(p);
    // Enemy() makes a root object, so it is moved under the holder, where AddCharacter places its
    // characters, keeping its world position.
    e->transform()->SetParent(holder->transform(), true);
    return e;
  };
  auto pick = [&] { return CharacterManager::AutoAimEnemy(camera, 50.0f, 2.0f); };
  // 40 away, 1 below, 1.5 degrees off the flattened view direction in all.
  const float side = std::sqrt(std::pow(40.0f * std::sin(1.5f * Mathf::Deg2Rad), 2.0f) - 1.0f);
  // Sideways offset and drop together make the 1.5 degrees: 40 * sin(1.5) = 1.047 off the axis, of
  // which 1 is the drop, leaving about 0.31 for side. That is inside the 2 degree cone.
  const float ahead = 40.0f * std::cos(1.5f * Mathf::Deg2Rad);

  TestEnemy* tooLow = enemyAt({0, 0.5f, 30});  // 2.5 below
  // Dead ahead and in range, yet passed over: an enemy has to be below the camera, not level with
  // it.
  TestEnemy* level = enemyAt({0, 3, 20});      // local y = 0
  EXPECT_EQ(pick(), nullptr);
  TestEnemy* good = enemyAt({side, 2, ahead});
  EXPECT_EQ(pick(), good);
  TestEnemy* tooWide = enemyAt({5, 2, 30});
  // One below at 51 ahead is only 1.1 degrees off, so the range of 50 alone rules this one out.
  TestEnemy* tooFar = enemyAt({0, 2, 51});
  EXPECT_EQ(pick(), good);
  TestEnemy* nearer = enemyAt({0, 2, 35});
  EXPECT_EQ(pick(), nearer);
  TestEnemy* twin = enemyAt({0, 2, 35});  // as near: the later one wins
  EXPECT_EQ(pick(), twin);
  // Inactive enemies are skipped, so the choice falls back to the other one at the same spot.
  twin->gameObject()->SetActive(false);
  EXPECT_EQ(pick(), nearer);
  (void)tooLow, (void)level, (void)tooWide, (void)tooFar;
}

TEST_F(Characters, MoveInputOnlyWhileAllowedAndNotPaused) {
  ASSERT_TRUE(CharacterManager::AddCharacter("EnemySuit", CONTROLLER::AI, At({0, 0, 0}, 90.0f)));
  auto* c = CharacterManager::characterHolder->transform()->GetChild(0)->gameObject()->GetComponent<TestEnemy>();
  CharacterMotor* motor = c->characterMotor.get();
  c->controller->verAxis = 1.0f;
  c->FixedUpdate();
  EXPECT_EQ(motor->inputMoveDirection, Vector3(0.0f));  // input off until the mission allows it

  CharacterManager::AllowInputEnemies(true);
  EXPECT_TRUE(c->allowInput);
  EXPECT_TRUE(c->controller->enabled());
  c->controller->verAxis = 1.0f;
  c->FixedUpdate();
  // Heading 90: forward input points along +x; the vertical part is 1.
  EXPECT_NEAR(Vec3::Distance(motor->inputMoveDirection, {1, 1, 0}), 0.0f, 1e-4f);

  Data::pause = true;
  // Cleared by hand, because the direction from the last update would otherwise still be there and
  // hide what the paused call does.
  motor->inputMoveDirection = Vector3(0.0f);
  c->FixedUpdate();
  EXPECT_EQ(motor->inputMoveDirection, Vector3(0.0f));
  Data::pause = false;

  // Fills the direction again, so the zero below shows that withdrawing permission clears it at
  // once, without another update.
  c->FixedUpdate();
  CharacterManager::AllowInputEnemies(false);
  EXPECT_EQ(motor->inputMoveDirection, Vector3(0.0f));
  EXPECT_FALSE(c->controller->enabled());
}

TEST_F(Characters, AnimationEventsReachTheCharacterThenTheCorpse) {
  ASSERT_TRUE(CharacterManager::AddCharacter("EnemySoldier", CONTROLLER::AI, At({0, 0, 0})));
  GameObject* body = CharacterManager::characterHolder->transform()->GetChild(0)->gameObject();
  auto* c = body->GetComponent<TestEnemy>();
  body->SendMessage("SetAnimation", std::string("Hit2"));
  EXPECT_TRUE(c->animator->GetBool("Hit2"));
  body->SendMessage("ResetAnimation", std::string("Hit2"));
  EXPECT_FALSE(c->animator->GetBool("Hit2"));
  c->characterData->playerDead = true;
  c->ResetAnimation("Hit1");
  EXPECT_TRUE(log.Contains("[Character] I am already dead!"));

  world->Destroy(c);
  body->AddComponent<CharacterAnimationEventCatcher>();
  // The frame lets the removal of the character take effect, so the catcher is what answers the
  // next message.
  Frames(1);
  body->SendMessage("PlaySFX", std::string("Footstep"));
  EXPECT_TRUE(log.Contains("[CharacterAnimationEventCatcher] We're dead, but still let's try to play a SFX: Footstep"));
}

}  // namespace
