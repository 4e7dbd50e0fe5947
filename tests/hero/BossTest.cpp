// The boss: asleep until its trigger, the trigger's colliders, the marker names, the stages and
// their thresholds, the marker cycle, and levels that lack what the fight expects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "game/characters/Boss.h"
#include "game/characters/BossActivationTrigger.h"
#include "game/characters/CharacterBossInput.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/EnemyLinks.h"
#include "game/data/GameData.h"
#include "game/data/GameLayers.h"
#include "game/missions/MissionManager.h"
#include "tests/hero/HeroFixture.h"

using namespace gorsan;

namespace hero_test {
namespace {

using namespace engine;
using States = CharacterBossInput::States;

// One marker of a stage. AddStage appends behaviour to "Dummy" and a running number, so {"Move",
// {0, 0, 10}} at the head of a list becomes the object Dummy1Move at z 10.
struct MarkerSpec {
  std::string behaviour;
  Vector3 at;
};

// The fixture builds the marker tree by name, spawns a boss, and then lets a test either call
// Think itself or step the world. Stages have to be added before SpawnBoss, as every test here
// does.
class BossTest : public HeroFixture {
 protected:
  // The target equals the default type of SpawnBoss, so the trigger looks for the boss that the
  // tests spawn. Mission 15 is the number in the root name that AddStage builds.
  BossTest() {
    GameData::mission = 15;
    MissionManager::missionData.target = "EnemyKatie";
    EnemyLinks::processTarget = [this](const std::string& type, int) { kills.push_back(type); };
  }

  // "BossMission15/BossDummies/Stage<n>" with its threshold object and markers Dummy1...
  GameObject* AddStage(int n, const std::string& threshold, const std::vector<MarkerSpec>& markers) {
    // Root and BossDummies are made by the first call and reused by later ones, so AddStage(1) and
    // AddStage(2) end up as siblings under one parent.
    GameObject* root = world->Find("BossMission15");
    if (!root) root = world->CreateObject("BossMission15");
    Transform* found = root->transform()->Find("BossDummies");
    GameObject* dummies = found ? found->gameObject() : world->CreateObject("BossDummies", root);
    GameObject* stage = world->CreateObject("Stage" + std::to_string(n), dummies);
    // An empty threshold leaves the object out altogether. "50" gives a child named
    // StageSwitchHealth50, so the number travels in the name and nowhere else.
    if (!threshold.empty()) world->CreateObject("StageSwitchHealth" + threshold, stage);
    int k = 1;
    for (const MarkerSpec& m : markers) {
      GameObject* d = world->CreateObject("Dummy" + std::to_string(k++) + m.behaviour, stage);
      d->transform()->set_position(m.at);
    }
    return stage;
  }
  // AddCharacter only reports success, so the boss has to be looked up under the character holder.
  // The result is null when no Boss is there, which is why callers assert on it.
  Boss* SpawnBoss(Vector3 at = {0, 0, 0}, const std::string& type = "EnemyKatie") {
    SpawnData s;
    s.position = at;
    EXPECT_TRUE(CharacterManager::AddCharacter(type, CONTROLLER::AI, s));
    Transform* holder = CharacterManager::characterHolder->transform();
    // Backwards, so that the latest arrival is found before characters that are already in the
    // holder.
    for (int i = holder->childCount() - 1; i >= 0; --i)
      if (auto* b = holder->GetChild(i)->gameObject()->GetComponent<Boss>()) return b;
    return nullptr;
  }
  // The boss awake, its AI driven by the test frame by frame (Think), not by the world.
  CharacterBossInput* Awake(Boss* boss) {
    boss->bossData.active = true;
    boss->AllowInput(false);
    return boss->bossInput();
  }
  // Input is switched off so that he stays at the given spot, since the distances in these tests
  // depend on it. Returns null if he could not be built.
  Gorsan* Hero(Vector3 at) {
    Gorsan* hero = BuildHero();
    if (hero) {
      hero->AllowInput(false);
      hero->transform()->set_position(at);
    }
    return hero;
  }
  static ProjectileData Shot(float damage) {
    ProjectileData p;
    p.damage = damage;
    return p;
  }
  // Writes the health directly instead of going through Damage, so no hit is counted and no kill
  // is reported. 50 sets half of maxHealth.
  void SetHealthPercent(Boss* boss, float percent) {
    boss->characterData->health = boss->characterData->maxHealth * percent / 100.0f;
  }
  // Gone before the next case starts.
  void Remove(GameObject* go) {
    Destroy(go);
    Step(1);
  }
  // Types in the order they were reported; the score is dropped. An empty list means that no kill
  // has been reported.
  std::vector<std::string> kills;
};

TEST_F(BossTest, EveryBossIsABossWithItsWeaponAndItsAI) {
  Floor();
  for (const char* type : {"EnemyKatie", "EnemyJuggernaut", "EnemyBigBoss"}) {
    // The checks for absent log tags below must see only what this type wrote while it spawned.
    log.Clear();
    Boss* b = SpawnBoss({0, 0, 0}, type);
    ASSERT_TRUE(b) << type;
    EXPECT_EQ(b->type, type);
    EXPECT_TRUE(b->characterData->AI);
    EXPECT_FALSE(b->bossData.active) << type << " sleeps until its trigger";
    EXPECT_EQ(b->gameObject()->layer, gorsan::GameLayers::Enemies);
    EXPECT_TRUE(b->characterMotor->jumping.enabled) << type << " jumps onto things";
    ASSERT_TRUE(b->weapon) << type;
    EXPECT_TRUE(b->weapon->initialized) << type;
    EXPECT_TRUE(b->weapon->muzzleObject) << type << ": no muzzle, so no flash to show who fires";
    EXPECT_TRUE(b->bossInput()) << type;
    EXPECT_EQ(b->gameObject()->name, std::string(type) + "_Prefab") << "the trigger finds it by this name";
    EXPECT_FALSE(log.Contains("[Weapon]")) << type;
    EXPECT_FALSE(log.Contains("[Boss]")) << type;
    Remove(b->gameObject());
  }
}

TEST_F(BossTest, IgnoresDamageWhileAsleep) {
  Floor();
  Boss* boss = SpawnBoss();
  ASSERT_TRUE(boss);
  const float full = boss->characterData->health;
  // Damage returns true only for the hit that kills. Asleep, even twice the full health gives
  // false and leaves both the health and the hit counter alone.
  EXPECT_FALSE(boss->Damage(Shot(50.0f), HitData()));
  EXPECT_FALSE(boss->Damage(Shot(full * 2.0f), HitData()));
  EXPECT_EQ(boss->characterData->health, full);
  EXPECT_EQ(boss->bossData.amountOfHitsTaken, 0);
  EXPECT_TRUE(kills.empty());

  boss->bossData.active = true;
  EXPECT_FALSE(boss->Damage(Shot(50.0f), HitData()));
  EXPECT_EQ(boss->characterData->health, full - 50.0f);
  EXPECT_EQ(boss->bossData.amountOfHitsTaken, 1);
  // 50 is already gone, so a shot worth the full health is more than enough to kill.
  EXPECT_TRUE(boss->Damage(Shot(full), HitData()));
  // Lingering dead, it takes no more: the kill is reported once.
  EXPECT_FALSE(boss->Damage(Shot(full), HitData()));
  EXPECT_EQ(kills, std::vector<std::string>{"EnemyKatie"});
}

TEST_F(BossTest, TriggerWakesTheBossForTheHeroAndHisVehicleOnly) {
  Floor();
  Gorsan* hero = Hero({0, 0, 20});
  GameObject* car = world->CreateObject("Car_Prefab");
  // The collider sits on a child of the car, while vehicleData.vehicle holds the car itself. The
  // trigger therefore has to get from the part that touched it to the vehicle it belongs to.
  GameObject* carDoor = world->CreateObject("Door", car);
  auto* carBox = carDoor->AddComponent<BoxCollider>();
  GameObject* stranger = world->CreateObject("Stranger");
  auto* strangerBox = stranger->AddComponent<BoxCollider>();
  Boss* boss = SpawnBoss();
  ASSERT_TRUE(hero && boss);
  Collider* heroCapsule = hero->characterController.get();
  Collider* bossCapsule = boss->characterController.get();

  // One touch of the trigger: who touches it, whether the hero is driving at that moment, and
  // whether the boss should wake.
  struct Case {
    const char* what;
    bool inVehicle;
    Collider* other;
    bool wakes;
  };
  const Case cases[] = {
      {"a stranger's box", false, strangerBox, false},
      {"the boss's own body", false, bossCapsule, false},
      {"a car the hero is not in", false, carBox, false},
      {"the hero on foot", false, heroCapsule, true},
      {"the hero's body while he drives", true, heroCapsule, false},
      {"a collider of the car he drives", true, carBox, true},
  };
  for (const Case& c : cases) {
    // Put back to sleep for each row, or a row that must not wake him would see the result of an
    // earlier one.
    boss->bossData.active = false;
    hero->vehicleData.isInVehicle = c.inVehicle;
    hero->vehicleData.vehicle = c.inVehicle ? car : nullptr;
    // A fresh volume per row, because a row that wakes the boss switches its volume off.
    GameObject* volume = world->CreateObject("BossActivationTrigger");
    auto* trigger = volume->AddComponent<BossActivationTrigger>();
    // Called directly, so the outcome depends on the collider passed in and not on where the
    // bodies stand.
    trigger->OnTriggerEnter(c.other);
    EXPECT_EQ(boss->bossData.active, c.wakes) << c.what;
    EXPECT_EQ(volume->activeSelf(), !c.wakes) << c.what << ": the trigger goes once it has woken the boss";
  }
}

TEST_F(BossTest, TriggerStaysArmedWithoutABossOrWithACategoryTarget) {
  Floor();
  Gorsan* hero = Hero({0, 0, 20});
  ASSERT_TRUE(hero);
  GameObject* volume = world->CreateObject("BossActivationTrigger");
  auto* trigger = volume->AddComponent<BossActivationTrigger>();
  Collider* heroCapsule = hero->characterController.get();

  trigger->OnTriggerEnter(heroCapsule);  // the boss has not been spawned yet
  EXPECT_TRUE(volume->activeSelf());

  MissionManager::missionData.target = "Enemy";  // a category names no boss
  // The boss is now present, but the target "Enemy" is not his type. The trigger must neither wake
  // him nor use itself up.
  Boss* boss = SpawnBoss();
  ASSERT_TRUE(boss);
  trigger->OnTriggerEnter(heroCapsule);
  EXPECT_TRUE(volume->activeSelf());
  EXPECT_FALSE(boss->bossData.active);

  // The boss arrives while the hero stands inside: the next look finds it.
  MissionManager::missionData.target = "EnemyKatie";
  // The failed looks above start a pause before the next one. The cast cuts off any fraction of a
  // step, and the two extra steps carry the clock past the end of the pause.
  Step(int(BossActivationTrigger::RetryEvery / 0.02f) + 2);
  // He never left the volume, so there is no new enter; finding a late boss depends on the stay
  // call.
  trigger->OnTriggerStay(heroCapsule);
  EXPECT_TRUE(boss->bossData.active);
  EXPECT_FALSE(volume->activeSelf());
  EXPECT_TRUE(log.Contains("[BossActivationTrigger] BossTrigger activated: BossActivationTrigger"));
}

// Only the known behaviour word counts: the number in front and extra text behind it are dropped,
// so Dummy3AttackFromTheRoof reads as Attack.
TEST_F(BossTest, MarkerNamesGiveTheirBehaviour) {
  Floor();
  Boss* boss = SpawnBoss();
  ASSERT_TRUE(boss);
  CharacterBossInput* ai = boss->bossInput();
  struct Case {
    const char* name;
    int currentDummy;
    const char* behaviour;
  };
  const Case cases[] = {
      {"Dummy1Move", 0, "Move"},
      {"Dummy4Jump", 3, "Jump"},
      {"Dummy9SpawnEnemies", 8, "SpawnEnemies"},
      {"Dummy3AttackFromTheRoof", 2, "Attack"},
      {"Dummy2Attack", 1, "Attack"},
      {"Dummy10StageSwitch", 9, "StageSwitch"},
      {"Dummy12Wait", 11, "Wait"},
      {"Dummy11AttackTwice", 10, "Attack"},
  };
  for (const Case& c : cases) {
    GameObject* marker = world->CreateObject(c.name);
    // The index counts from 0 and the names from 1, so Dummy4Jump goes with index 3. From index 9
    // on the number has two digits, which the last three rows cover.
    boss->bossData.currentDummy = c.currentDummy;
    EXPECT_EQ(ai->GetBehaviourFromDummy(marker), c.behaviour) << c.name;
  }
}

TEST_F(BossTest, StageSwitchesWhenHealthFallsToTheThreshold) {
  Floor();
  AddStage(1, "50", {{"Move", {0, 0, 10}}, {"StageSwitch", {0, 0, 12}}});
  AddStage(2, "0", {{"Move", {5, 0, 10}}, {"StageSwitch", {5, 0, 12}}});
  struct Case {
    float health;
    int stage;
  };
  // The threshold itself belongs to the switch: 51 percent stays in the first stage, while exactly
  // 50 moves on just as 49 does.
  for (const Case& c : {Case{51.0f, 0}, Case{50.0f, 1}, Case{49.0f, 1}}) {
    SCOPED_TRACE("health " + std::to_string(c.health) + "%");
    Boss* boss = SpawnBoss();
    ASSERT_TRUE(boss);
    CharacterBossInput* ai = Awake(boss);
    EXPECT_EQ(boss->bossData.amountOfStages, 2);
    // Read from the name StageSwitchHealth50 of the first stage.
    EXPECT_EQ(boss->bossData.switchStageHealth, 50.0f);
    ai->Think(0.02f);  // IDLE: on its way to the first marker
    // Index 1 is the StageSwitch marker. Setting it by hand saves the walk there, so the next
    // Think judges the health at once.
    boss->bossData.currentDummy = 1;
    SetHealthPercent(boss, c.health);
    ai->Think(0.02f);
    // Stages also count from 0 here, so value 1 stands for the object named Stage2.
    EXPECT_EQ(boss->bossData.currentStage, c.stage);
    if (c.stage == 1) {
      EXPECT_EQ(boss->bossData.currentDummy, 0) << "the new stage starts at its first marker";
      EXPECT_EQ(boss->bossData.switchStageHealth, 0.0f);
      EXPECT_EQ(boss->bossData.targetDummy->name, "Dummy1Move");
      EXPECT_EQ(boss->bossData.targetDummy->transform()->parent()->gameObject()->name, "Stage2");
    }
    Remove(boss->gameObject());
  }
}

// The threshold is 0 and the boss is unhurt, so reaching StageSwitch cannot end the stage and the
// cycle must return to Dummy1Move.
TEST_F(BossTest, WalksTheStageAttacksFiveSecondsAndStartsOver) {
  Floor();
  Hero({0, 0, 40});
  AddStage(1, "0", {{"Move", {0, 0, 4}}, {"Attack", {4, 0, 4}}, {"StageSwitch", {4, 0, 0}}});
  Boss* boss = SpawnBoss();
  ASSERT_TRUE(boss);
  // Awake is not used here: input stays on, so that stepping the world runs the AI and the walking
  // together.
  boss->bossData.active = true;
  CharacterBossInput* ai = boss->bossInput();
  std::vector<std::string> visited;
  float attacking = 0.0f;
  int lastDummy = -1;
  // At most 3000 steps of 0.02, a minute of game time. The loop normally ends at the fourth
  // marker, before a second attack could add to the sum.
  for (int frame = 0; frame < 60 * 50 && visited.size() < 4; ++frame) {
    Step(1);
    if (ai->state == States::ATTACK) attacking += 0.02f;
    // lastDummy starts at -1 so that index 0 is recorded too. A marker is noted when the index
    // changes, not when the boss arrives.
    if (boss->bossData.currentDummy != lastDummy && boss->bossData.targetDummy) {
      lastDummy = boss->bossData.currentDummy;
      visited.push_back(boss->bossData.targetDummy->name);
    }
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Dummy1Move", "Dummy2Attack", "Dummy3StageSwitch", "Dummy1Move"}));
  // The sum grows by 0.02 per frame seen in ATTACK, so the tolerance allows about five frames
  // either way.
  EXPECT_NEAR(attacking, CharacterBossInput::AttackTime, 0.1f);
  EXPECT_TRUE(log.Contains("[BossAIInput] SetState: Attack"));
  EXPECT_TRUE(log.Contains("[BossAIInput] SetState: StageSwitch"));
}

TEST_F(BossTest, WaitsUntilTheHeroIsInPlainView) {
  Floor();
  Gorsan* hero = Hero({0, 0, 20});
  GameObject* wall = world->CreateObject("Wall");
  // The box is 3 high with its centre at 1.5, so it stands on the ground halfway between the boss
  // at 0 and the hero at 20.
  wall->transform()->set_position({0, 1.5f, 10});
  wall->AddComponent<BoxCollider>()->set_size({10, 3, 1});
  AddStage(1, "0", {{"Wait", {0, 0, 0}}, {"StageSwitch", {0, 0, 0.5f}}});
  Boss* boss = SpawnBoss();
  ASSERT_TRUE(hero && boss);
  CharacterBossInput* ai = Awake(boss);
  Step(1);
  ai->Think(0.02f);
  ASSERT_EQ(ai->state, States::WAIT);
  for (int i = 0; i < 10; ++i) ai->Think(0.02f);
  EXPECT_EQ(ai->state, States::WAIT) << "the wall hides him";
  // He is moved away before the wall goes, so in the next look only the distance can keep the boss
  // waiting.
  hero->transform()->set_position({0, 0, 60});
  Destroy(wall);
  Step(1);
  ai->Think(0.02f);
  EXPECT_EQ(ai->state, States::WAIT) << "60 away is out of sight";
  hero->transform()->set_position({0, 0, 30});
  Step(1);
  ai->Think(0.02f);
  // Index 1 means that the Wait marker is done. With the wall gone, 30 is near enough where 60 was
  // not.
  EXPECT_EQ(boss->bossData.currentDummy, 1);
}

TEST_F(BossTest, LevelsWithoutStagesOrMarkersDoNotStopTheFight) {
  Floor();
  Hero({0, 0, 15});
  struct Case {
    const char* what;
    std::vector<std::vector<MarkerSpec>> stages;
    const char* repeats;  // a state line seen again and again
  };
  // The outer list holds stages and the inner one markers: {} builds no stage at all, while {{}}
  // builds Stage1 with a threshold but no markers.
  const std::vector<Case> cases = {
      {"no stages at all: fights where it stands", {}, "[BossAIInput] SetState: Attack"},
      {"an empty stage: fights where it stands", {{}}, "[BossAIInput] SetState: Attack"},
      {"a stage that does not end on StageSwitch: starts over", {{{"Move", {0, 0, 0.2f}}}},
       "[BossAIInput] SetState: StageSwitch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // AddStage reuses an existing root, so without this the stages of the previous case would
    // still be there.
    if (GameObject* old = world->Find("BossMission15")) Remove(old);
    for (size_t s = 0; s < c.stages.size(); ++s) AddStage(int(s) + 1, "0", c.stages[s]);
    log.Clear();
    Boss* boss = SpawnBoss();
    ASSERT_TRUE(boss);
    CharacterBossInput* ai = Awake(boss);
    for (int i = 0; i < 600; ++i) ai->Think(0.02f);  // twelve seconds: past two attacks
    // A single line would only show that the state was entered once; two show that the fight goes
    // on.
    EXPECT_GE(log.Count(c.repeats), 2);
    EXPECT_FALSE(boss->IsDead());
    Remove(boss->gameObject());
  }
}

TEST_F(BossTest, TauntVoiceRepeatsAfterItsPauseAndAMissingClipPlaysNothing) {
  Floor();
  Hero({0, 0, 15});
  AddStage(1, "0", {{"Taunt", {0, 0, 0}}, {"StageSwitch", {0, 0, 0.5f}}});
  for (const char* body : {"EnemyKatie", "NoSuchBody"}) {
    SCOPED_TRACE(body);
    Boss* boss = SpawnBoss();
    ASSERT_TRUE(boss);
    // The taunt clip is looked up by this name. The second body has no clip, which must give
    // length 0 and no voice.
    boss->bossData.prefab = body;
    CharacterBossInput* ai = Awake(boss);
    // Sources that the boss carries anyway are counted first, so that only an added one shows up
    // in the later comparison.
    std::vector<AudioSource*> before;
    boss->gameObject()->GetComponentsInChildren<AudioSource>(before, true);
    ai->Think(0.02f);
    ASSERT_EQ(ai->state, States::TAUNT);
    const float length = boss->TauntLength();
    int voices = 0;
    bool wasOn = false;
    float t = 0.0f;
    while (ai->state == States::TAUNT && t < 10.0f) {
      const bool on = boss->bossData.tauntSound.get() != nullptr;
      // Counts the changes from silent to sounding, so one clip that lasts many frames is one
      // voice.
      if (on && !wasOn) ++voices;
      wasOn = on;
      ai->Think(0.02f);
      t += 0.02f;
    }
    EXPECT_NEAR(t, CharacterBossInput::TauntTime, 0.05f);
    EXPECT_FALSE(boss->bossData.tauntSound) << "the voice stops with the taunt";
    if (std::string(body) == "NoSuchBody") {
      EXPECT_EQ(length, 0.0f);
      EXPECT_EQ(voices, 0);
      std::vector<AudioSource*> after;
      boss->gameObject()->GetComponentsInChildren<AudioSource>(after, true);
      EXPECT_EQ(after.size(), before.size()) << "nothing was played";
    } else {
      ASSERT_GT(length, 0.0f);
      // On for the clip, off for 3 / length seconds, on again, until the five seconds are up.
      const float cycle = length + 3.0f / length;
      // The first voice starts at once and another after each full cycle. A clip of 2 s gives a
      // cycle of 2 + 1.5 = 3.5 s; 4.98 / 3.5 is cut to 1, so two voices. Taking one frame off
      // leaves out a voice due just as the taunt ends.
      EXPECT_EQ(voices, 1 + int((CharacterBossInput::TauntTime - 0.02f) / cycle));
    }
    Remove(boss->gameObject());
  }
}

}  // namespace
}  // namespace hero_test
