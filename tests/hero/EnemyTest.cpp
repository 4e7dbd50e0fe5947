// Enemies: the bodies of every type, the five AI states with the home and attack radii, the
// ledge, the aim before the first shot, and death (fall or fling, drops, the kill reported once).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/input/VirtualInput.h"
#include "game/data/GameLayers.h"
#include "game/data/Scripts.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterEnemyInput.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Enemy.h"
#include "game/characters/EnemyLinks.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/data/Data.h"
#include "game/data/TextLoader.h"
#include "tests/hero/HeroFixture.h"

using namespace gorsan;

namespace hero_test {
namespace {

using namespace engine;
using gorsan::CharacterEnemyInput;
using gorsan::Enemy;
using gorsan::EnemyLinks;
using States = CharacterEnemyInput::States;

// The fixture puts known AI radii in place of the soldier's own, spawns enemies through the
// character manager and collects the reported kills. UseAI has to come before Spawn, as it does in
// each test that needs it.
class EnemyTest : public HeroFixture {
 protected:
  EnemyTest() {
    // The targets come from the mission layer as set up by the fixture; kills come here.
    EnemyLinks::processTarget = [this](const std::string& type, int score) { kills.push_back({type, score}); };
  }

  // The AI entry every test enemy reads: home 50, attack 10, turning at once.
  void UseAI(const std::string& entry = "[#homeRadius:50.0,#attackRadius:10.0,#aimTime:0.5,#turnSpeed:0.0]") {
    // The entry is parsed from text in the form of a data file and then copied into the shared
    // tables. Only EnemySoldier is pointed at TestAI, so the other types keep their own values.
    DicDictionaryPtr parsed = DicDictionary::Make();
    TextLoader::LoadText("CharactersAIData_Begin\n    TestAI " + entry + "\nCharactersAIData_End\n", parsed, "test");
    Data::SharedDict("CharactersAIData")->Set("TestAI", *parsed->Get("CharactersAIData")->d().Get("TestAI"));
    Data::SharedDict("Characters")->GetDict("EnemySoldier")->At("AIData").s("TestAI");
  }
  // AddCharacter gives no pointer back, so the enemy is searched for under the holder. Null means
  // that no Enemy was found.
  Enemy* Spawn(const std::string& type, Vector3 at) {
    SpawnData s;
    s.position = at;
    EXPECT_TRUE(CharacterManager::AddCharacter(type, CONTROLLER::AI, s)) << type;
    Transform* holder = CharacterManager::characterHolder->transform();
    // The newest child comes last, so searching backwards returns it even while earlier enemies
    // still stand there.
    for (int i = holder->childCount() - 1; i >= 0; --i)
      if (auto* e = holder->GetChild(i)->gameObject()->GetComponent<Enemy>()) return e;
    return nullptr;
  }
  // The hero stands still where he is put.
  Gorsan* Hero(Vector3 at) {
    Gorsan* hero = BuildHero();
    if (hero) {
      hero->AllowInput(false);
      hero->transform()->set_position(at);
    }
    return hero;
  }
  // Type and score as they were passed on, one entry per call, so a kill reported twice would show
  // as two entries.
  struct Kill {
    std::string type;
    int score;
  };
  std::vector<Kill> kills;
};

TEST_F(EnemyTest, EveryBodyHoldsItsWeaponAndFindsItsAimingPivot) {
  Floor();
  // The bosses' bodies are checked with the boss.
  for (const char* type : {"EnemySuit", "EnemySwat", "EnemySoldier", "EnemyArmored"}) {
    log.Clear();
    // Earlier bodies are not removed and all stand at the origin; the backward search in Spawn
    // still returns the new one.
    Enemy* e = Spawn(type, {0, 0, 0});
    ASSERT_TRUE(e) << type;
    EXPECT_TRUE(e->characterData->AI);
    EXPECT_EQ(e->gameObject()->layer, gorsan::GameLayers::Enemies);
    ASSERT_TRUE(e->weapon) << type;
    EXPECT_TRUE(e->weapon->initialized) << type;
    EXPECT_TRUE(e->weapon->muzzleObject) << type << ": no muzzle, so no flash to show who fires";
    EXPECT_TRUE(e->spine) << type;
    EXPECT_TRUE(e->enemyInput()) << type;
    EXPECT_FALSE(log.Contains("[Weapon]")) << type;
    EXPECT_FALSE(log.Contains("[Enemy]")) << type;
    // The kill test below takes this root as GetChild(1), so the order of the children in a body
    // matters.
    EXPECT_GE(e->transform()->childCount(), 2) << type << ": the second child is the physics root";
  }
}

TEST_F(EnemyTest, FiveStatesFollowTheHomeAndAttackRadii) {
  Floor();
  UseAI();
  Gorsan* hero = Hero({0, 0, 60});
  Enemy* e = Spawn("EnemySoldier", {0, 0, 0});
  ASSERT_TRUE(hero && e);
  Step(1);
  CharacterEnemyInput* ai = e->enemyInput();
  // Forced back to the walk-in, so that the first row starts from a known state whatever the step
  // before did.
  ai->state = States::SPAWN;

  // The radii are 50 and 10, measured on the level: {0, 3, 10} is about 10.4 away in space but
  // counts as 10 and attacks. A change of state keeps the axis of the frame before, so the first
  // ATTACK row still has 1.0 and only the next one 0.0.
  struct Case {
    Vector3 hero;
    States state;
    float verAxis;
    const char* what;
  };
  // Each row is one frame after the one before, from the walk-in (already at its goal).
  const Case cases[] = {
      {{0, 0, 60}, States::IDLE, 1.0f, "60 away: the walk-in ends (its last step)"},
      {{0, 0, 60}, States::IDLE, 0.0f, "still 60 away: stands"},
      {{0, 0, 40}, States::HOME, 0.0f, "40 away: notices him"},
      {{0, 0, 40}, States::HOME, 1.0f, "hunts: walks towards him"},
      {{0, 3, 10}, States::ATTACK, 1.0f, "10 level and 3 above: attacks"},
      {{0, 3, 10}, States::ATTACK, 0.0f, "stands and aims"},
      {{0, 0, 30}, States::HOME, 0.0f, "out of attack range: hunts again"},
      {{0, 0, 51}, States::IDLE, 0.0f, "beyond home: gives up"},
  };
  for (const Case& c : cases) {
    hero->transform()->set_position(c.hero);
    ai->Think(0.02f);
    EXPECT_EQ(ai->state, c.state) << c.what;
    EXPECT_EQ(ai->verAxis, c.verAxis) << c.what;
  }
  // Switching input off and on never resumes the walk-in.
  ai->state = States::SPAWN;
  // Taken in the middle of the walk-in, the enemy must come back standing, with no leftover
  // forward axis.
  e->AllowInput(false);
  e->AllowInput(true);
  EXPECT_EQ(ai->state, States::IDLE);
  EXPECT_EQ(ai->verAxis, 0.0f);
}

TEST_F(EnemyTest, AimsBeforeTheFirstShotThenKeepsFiring) {
  Floor();
  UseAI();
  Gorsan* hero = Hero({0, 0, 8});
  Enemy* e = Spawn("EnemySoldier", {0, 0, 0});
  ASSERT_TRUE(hero && e);
  Step(1);
  CharacterEnemyInput* ai = e->enemyInput();
  // Starting in HOME with the hero 8 away, inside the attack radius of 10, makes the very next
  // Think enter ATTACK.
  ai->state = States::HOME;
  ai->Think(0.02f);
  ASSERT_EQ(ai->state, States::ATTACK);
  // Stays -1 if the trigger is never pulled, which then fails the check below.
  int firstShot = -1;
  for (int f = 0; f < 40 && firstShot < 0; ++f) {
    ai->Think(0.02f);
    // An aimTime of 0.5 at 0.02 a frame is 25 frames, and counting from 0 the last of them is 24.
    if (ai->primaryFire) firstShot = f;
  }
  // Half a second of aim (the turn and the raised weapon) before the trigger.
  EXPECT_NEAR(firstShot, 24, 1);
  // It faces him while it shoots.
  EXPECT_GT(Vec3::Dot(e->transform()->forward(), Vector3(0, 0, 1)), 0.99f);
}

TEST_F(EnemyTest, AtALedgeItStopsAndShootsFromThreeTimesAsFar) {
  UseAI();
  // A roof of 4 by 4 under the enemy, the hero on the street 25 ahead and 6 below.
  GameObject* roof = world->CreateObject("Roof");
  // The box is 1 high around 5.5, so its top lies at 6, where the enemy stands. It ends at z 2;
  // from z 1.4 one unit ahead is 2.4, already past the edge.
  roof->transform()->set_position({0, 5.5f, 0});
  roof->AddComponent<BoxCollider>()->set_size({4, 1, 4});
  Gorsan* hero = Hero({0, 0, 25});
  Enemy* e = Spawn("EnemySoldier", {0, 6, 1.4f});
  ASSERT_TRUE(hero && e);
  Step(1);
  CharacterEnemyInput* ai = e->enemyInput();
  // Set again after the step, which may have moved or turned him. The distance to the edge and the
  // view along z must be exact for the ledge check.
  e->transform()->set_position({0, 6, 1.4f});
  e->transform()->set_rotation(Quaternion(1, 0, 0, 0));
  ai->state = States::HOME;
  ai->Think(0.02f);
  EXPECT_EQ(ai->state, States::IDLE) << "no ground one unit ahead: it stops";
  EXPECT_EQ(ai->verAxis, 0.0f);
  // The radius of 10 from UseAI has been tripled for this enemy.
  EXPECT_FLOAT_EQ(ai->AIData.attackRadius, 30.0f);
  // Two frames are needed, because each Think changes the state once: IDLE to HOME, then HOME to
  // ATTACK. The hero is 23.6 away on the level, too far for the old radius of 10.
  ai->Think(0.02f);
  ai->Think(0.02f);
  EXPECT_EQ(ai->state, States::ATTACK) << "25 away on the level is inside 30";
}

TEST_F(EnemyTest, ALethalHitReportsTheKillOnceWhateverElseHitsInTheSameStep) {
  Floor();
  Enemy* e = Spawn("EnemySuit", {0, 0, 5});
  ASSERT_TRUE(e);
  Step(1);
  ProjectileData shot;
  shot.damage = 500.0f;
  shot.strength = 0.5f;
  // True only for the hit that kills; the same shot on the dead body gives false.
  EXPECT_TRUE(e->Damage(shot, HitData()));
  EXPECT_FALSE(e->Damage(shot, HitData())) << "the body is already dead";
  // A blast in the same frame as the killing shot touches the corpse too.
  AreaDamageManager::AddAreaDamage("Small", {0, 1, 5}, nullptr);
  // The blast is only queued up to here, so the world has to run before the count means anything.
  Step(3);
  // Asserted, because the lines below index into the list.
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0].type, "EnemySuit");
  EXPECT_EQ(kills[0].score, 100);
}

TEST_F(EnemyTest, ABlastNearAnOrdinaryEnemyKillsIt) {
  Floor();
  Enemy* near = Spawn("EnemySoldier", {0, 0, 10});
  // Standing 2.5 to the side, it is about 3.2 from the blast, against 2 for the soldier. Both are
  // expected to die.
  Enemy* armored = Spawn("EnemyArmored", {-2.5f, 0, 10});
  ASSERT_TRUE(near && armored);
  Step(1);
  AreaDamageManager::AddAreaDamage("Small", {0, 0.3f, 12.0f}, nullptr);  // a grenade 2 m off
  Step(30);
  EXPECT_EQ(kills.size(), 2u);
}

TEST_F(EnemyTest, AWeakKillFallsAStrongOneFlingsTheBody) {
  Floor();
  struct Case {
    float strength;
    bool flung;
  };
  // Both shots kill; only the strength differs, so it alone decides between falling and being
  // flung.
  for (Case c : {Case{0.5f, false}, Case{2.0f, true}}) {
    Enemy* e = Spawn("EnemySwat", {0, 0, 5});
    ASSERT_TRUE(e);
    // Body and animator are fetched while the enemy is alive. Its component is gone one step after
    // the kill, so e must not be used from then on.
    GameObject* body = e->gameObject();
    Animator* animator = e->animator.get();
    ProjectileData shot;
    shot.damage = 500.0f;
    shot.strength = c.strength;
    shot.position = {0, 1, 0};
    shot.direction = {0, 0, 1};
    ASSERT_TRUE(e->Damage(shot, HitData()));
    Transform* root = body->transform()->GetChild(1);
    // Checked before any step: the kill itself adds the rigid body to the physics root, and only
    // for the strong shot.
    EXPECT_EQ(root->gameObject()->GetComponent<Rigidbody>() != nullptr, c.flung) << c.strength;
    if (!c.flung) {
      bool dying = false;
      // Which of the four death animations plays is left open, so any one of the flags will do.
      for (int i = 1; i <= 4; ++i) dying = dying || animator->GetBool("Death" + std::to_string(i));
      EXPECT_TRUE(dying);
    }
    Step(1);
    EXPECT_FALSE(body->GetComponent<Enemy>()) << "the enemy component goes, the corpse stays a moment";
    // 80 steps of 0.02 are 1.6 s, just past the time a corpse stays. The next case then starts
    // with an empty holder.
    Step(80);
  }
  EXPECT_EQ(CharacterManager::characterHolder->transform()->childCount(), 0) << "corpses removed after 1.5 s";
}

TEST_F(EnemyTest, DeathDropsThePickUpsAndFiresTheSpawnersWhereItFell) {
  Floor();
  std::vector<std::string> dropped, spawned;
  Vector3 at(0.0f);
  // Both links store what they are given in locals. The checks follow Damage without a step, so
  // the drops have to happen inside that call.
  EnemyLinks::addPickUps = [&](Vector3 p, const std::vector<std::string>& list) {
    at = p;
    dropped = list;
  };
  EnemyLinks::addSpawners = [&](Vector3, const std::vector<std::string>& list) { spawned = list; };
  Enemy* e = Spawn("EnemySuit", {3, 0, 4});
  ASSERT_TRUE(e);
  e->characterData->pickUps = {"HealthSmall"};
  e->characterData->spawners = {"Reinforcements"};
  ProjectileData shot;
  shot.damage = 100.0f;
  e->Damage(shot, HitData());
  EXPECT_EQ(dropped, std::vector<std::string>{"HealthSmall"});
  EXPECT_EQ(spawned, std::vector<std::string>{"Reinforcements"});
  // Only the position on the ground is compared, as the height of the drop is left open.
  EXPECT_NEAR(at.x, 3.0f, 0.01f);
  EXPECT_NEAR(at.z, 4.0f, 0.01f);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

TEST_F(EnemyTest, TheHeroStopsBodyToBodyAtAnEnemy) {
  Floor();
  Gorsan* hero = BuildHero();
  ASSERT_TRUE(hero);
  // Lets him settle on the floor before his position and direction are taken as the line to the
  // enemy.
  Step(2);
  const Vector3 start = hero->transform()->position();
  const Vector3 ahead = hero->transform()->forward();
  Enemy* e = Spawn("EnemySuit", start + ahead * 3.0f);
  ASSERT_TRUE(e);
  // The enemy must stand still, or its own walking would change the gap.
  e->AllowInput(false);
  VirtualInput::SetAxis("Vertical", 1.0f);
  Step(100);
  VirtualInput::SetAxis("Vertical", 0.0f);
  const float gap = Vec3::Distance(hero->transform()->position(), e->transform()->position());
  // Two bodies touch when their centres are two capsule radii apart. A radius of 0.4 would allow a
  // gap from 0.79 to 1.0.
  EXPECT_GT(gap, 2.0f * Character::CapsuleRadius - 0.01f) << "not inside the enemy";
  EXPECT_LT(gap, 2.0f * Character::CapsuleRadius + 0.2f) << "he walked up to it";
}

// The sandbox street: the seams between houses and the roofs do not let the hero out.
TEST_F(EnemyTest, TheSandboxStreetHoldsTheHero) {
  world->LoadScene("Sandbox");
  // LoadScene only asks for the scene; this loads it now, so that the hero can be fetched after
  // the two steps.
  world->LoadPendingSceneNow();
  Step(2);
  Gorsan* hero = Scripts::gorsan.get();
  ASSERT_TRUE(hero);
  struct Case {
    Vector3 from;
    float yaw;  // walking direction
    const char* what;
  };
  // The seam after the first house on each side.
  auto seam = [&](float side) {
    // Takes the building with the smallest z on the given side and returns a point just past its
    // far end. A centre at z 10 with a length of 12 ends at 16 and gives 16.15.
    std::vector<MeshRenderer*> renderers;
    world->FindObjectsOfType(renderers);
    float first = 1e9f, end = 0.0f;
    for (MeshRenderer* r : renderers) {
      Transform* t = r->transform();
      // Multiplying by side turns the left half positive as well, so one test leaves out the
      // opposite row for both calls.
      if (r->gameObject()->name != "Building" || t->position().x * side < 0.0f) continue;
      if (t->position().z < first) {
        first = t->position().z;
        end = first + t->localScale().z * 0.5f;
      }
    }
    return end + 0.15f;
  };
  const Case cases[] = {
      {{7.5f, 0.3f, seam(1.0f)}, 90.0f, "into the seam on the right"},
      {{-7.5f, 0.3f, seam(-1.0f)}, -90.0f, "into the seam on the left"},
      {{0.0f, 40.0f, 60.0f}, 90.0f, "over the roofs"},
      {{0.0f, 0.3f, 128.0f}, 0.0f, "off the end of the street"},
  };
  for (const Case& c : cases) {
    hero->transform()->SetPositionAndRotation(c.from, Quat::Euler(0.0f, c.yaw, 0.0f));
    // 150 steps of 0.02 are three seconds of steady walking against the edge.
    for (int i = 0; i < 150; ++i) {
      VirtualInput::SetAxis("Vertical", 1.0f);
      // Over the roofs he is put back to his starting height before each step, so gravity cannot
      // carry him below the wall being tested. x and z stay as he walked them.
      if (c.from.y > 10.0f) hero->transform()->set_position({hero->transform()->position().x, c.from.y, hero->transform()->position().z});
      Step(1);
    }
    VirtualInput::SetAxis("Vertical", 0.0f);
    const Vector3 p = hero->transform()->position();
    EXPECT_LT(std::fabs(p.x), 19.0f) << c.what;
    EXPECT_LT(p.z, 133.5f) << c.what;
    // Cases on the ground have a tighter limit: starting at 7.5 he may gain less than 1.5 into the
    // seam. Above the roofs only the outer limit of 19 applies.
    if (c.from.y < 10.0f) { EXPECT_LT(std::fabs(p.x), 9.0f) << c.what; }
  }
}

}  // namespace
}  // namespace hero_test
