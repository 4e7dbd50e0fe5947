// The boss markers and trigger volumes the city holds for the missions: found where the boss and
// the interface look for them, named the way they parse them, and placed where they can be used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/city/BossMarkers.h"
#include "content/city/City.h"
#include "content/city/TriggerVolumes.h"
#include "engine/core/GameObject.h"
#include "game/characters/BossActivationTrigger.h"
#include "game/data/GameLayers.h"
#include "game/missions/Spawner.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "tests/support/GameWorld.h"

namespace gorsan_test {
namespace {
using namespace engine;

// What the boss's ground and obstacle probes test.
const int kGroundMask = Layers::Bit(0) | Layers::Bit(13) | Layers::Bit(14);
const std::vector<std::string> kBehaviours = {"Move", "Jump", "Attack", "SpawnEnemies", "Taunt", "Wait", "StageSwitch"};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The game's fixture: the city's triggers are on the game's "Triggers" layer.
class CityMarkersTest : public GameWorldFixture {
 protected:
  CityMarkersTest() {
    engine::WorldSetup setup;
    setup.physics = true;
    AddModules(setup);
    content::BuildCity(*world);
    modules.physics->SyncTransforms();
  }

  Transform* Root(const std::string& name) const {
    GameObject* go = world->Find(name);
    return go ? go->transform() : nullptr;
  }
  // The stage groups the boss collects: Stage1, Stage2, ... up to the first missing one.
  std::vector<Transform*> Stages(int mission) const {
    std::vector<Transform*> stages;
    Transform* group = Root("BossMission" + std::to_string(mission));
    if (!group) return stages;
    for (int n = 1;; ++n) {
      Transform* s = group->Find("BossDummies/Stage" + std::to_string(n));
      if (!s) break;
      stages.push_back(s);
    }
    return stages;
  }
  // Markers in the order the boss walks them.
  static std::vector<Transform*> Markers(Transform* stage) {
    std::vector<Transform*> markers;
    for (Transform* c : stage->children())
      if (c->gameObject()->name.find("Dummy") != std::string::npos) markers.push_back(c);
    return markers;
  }
  static void ExpectTrigger(GameObject* go, const std::string& what) {
    auto* box = go->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr) << what;
    EXPECT_TRUE(box->isTrigger()) << what;
    EXPECT_EQ(go->layer, Layers::NameToLayer("Triggers")) << what;
    EXPECT_EQ(gorsan::GameLayers::ProjectileMask & Layers::Bit(go->layer), 0) << what << ": shots would stop on it";
    EXPECT_GT(box->size().x * box->size().y * box->size().z, 1.0f) << what;
  }

};

TEST_F(CityMarkersTest, EveryBossMissionHasStagesFoundByTheActivePath) {
  ASSERT_FALSE(content::city::BossMissions().empty());
  for (int mission : content::city::BossMissions()) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    std::vector<Transform*> stages = Stages(mission);
    EXPECT_GE(stages.size(), 2u);
    // The boss's own look-up sees active objects only.
    for (size_t n = 1; n <= stages.size(); ++n) {
      std::string path = "BossMission" + std::to_string(mission) + "/BossDummies/Stage" + std::to_string(n);
      EXPECT_EQ(world->Find(path), stages[n - 1]->gameObject()) << path;
    }
  }
}

TEST_F(CityMarkersTest, MarkersCountFromOneWithoutGapsAndNameAKnownBehaviour) {
  for (int mission : content::city::BossMissions())
    for (Transform* stage : Stages(mission)) {
      SCOPED_TRACE("mission " + std::to_string(mission) + " " + stage->gameObject()->name);
      std::vector<Transform*> markers = Markers(stage);
      ASSERT_GE(markers.size(), 2u);
      // One digit only: the boss strips "Dummy" and one digit below marker 10.
      ASSERT_LE(markers.size(), 9u);
      for (size_t k = 1; k <= markers.size(); ++k) {
        const std::string& name = markers[k - 1]->gameObject()->name;
        const std::string prefix = "Dummy" + std::to_string(k);
        ASSERT_TRUE(StartsWith(name, prefix)) << name << " where " << prefix << " was expected";
        std::string behaviour = name.substr(prefix.size());
        if (StartsWith(behaviour, "Attack")) behaviour = "Attack";
        EXPECT_NE(std::find(kBehaviours.begin(), kBehaviours.end(), behaviour), kBehaviours.end()) << name;
      }
      EXPECT_EQ(markers.back()->gameObject()->name.substr(6), "StageSwitch");
    }
}

TEST_F(CityMarkersTest, EachStageCarriesOneThresholdFallingToZeroOnTheLast) {
  for (int mission : content::city::BossMissions()) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    std::vector<Transform*> stages = Stages(mission);
    float previous = 101.0f;
    for (Transform* stage : stages) {
      std::vector<std::string> found;
      for (Transform* c : stage->children())
        if (c->gameObject()->name.find("StageSwitchHealth") != std::string::npos) found.push_back(c->gameObject()->name);
      ASSERT_EQ(found.size(), 1u) << stage->gameObject()->name;
      ASSERT_TRUE(StartsWith(found[0], "StageSwitchHealth"));
      const std::string number = found[0].substr(17);
      ASSERT_FALSE(number.empty());
      size_t used = 0;
      float health = std::stof(number, &used);
      EXPECT_EQ(used, number.size()) << found[0];
      EXPECT_LT(health, previous) << "thresholds must fall from stage to stage";
      EXPECT_GE(health, 0.0f);
      previous = health;
    }
    EXPECT_EQ(previous, 0.0f) << "a weak boss would restart the last stage every frame";
  }
}

TEST_F(CityMarkersTest, MarkersStandOnGroundAndTheWayBetweenThemIsOpen) {
  for (int mission : content::city::BossMissions()) {
    // Every leg the script walks: marker to marker, the switch marker back to the stage's first,
    // and the switch marker on to the next stage's first.
    std::vector<std::pair<Transform*, Transform*>> legs;
    std::vector<Transform*> stages = Stages(mission);
    for (size_t s = 0; s < stages.size(); ++s) {
      std::vector<Transform*> markers = Markers(stages[s]);
      for (size_t i = 0; i < markers.size(); ++i) legs.emplace_back(markers[i], markers[(i + 1) % markers.size()]);
      if (s + 1 < stages.size()) legs.emplace_back(markers.back(), Markers(stages[s + 1]).front());
    }
    for (auto [fromMarker, toMarker] : legs) {
      Vector3 at = toMarker->position();
      std::string name = "mission " + std::to_string(mission) + " " + toMarker->parent()->gameObject()->name + "/" +
                         toMarker->gameObject()->name;
      RaycastHit ground;
      ASSERT_TRUE(Physics::Raycast(at + Vector3(0, 1, 0), Vec3::down, ground, 100.0f, kGroundMask,
                                   QueryTriggerInteraction::Ignore))
          << name << " has no ground below it";
      EXPECT_NEAR(ground.point.y, at.y, 0.3f) << name << " stands on " << ground.transform()->gameObject()->name;
      Vector3 from = fromMarker->position() + Vector3(0, 1, 0);
      // Up onto a platform the boss jumps, and from it he drops: only level legs are walked.
      if (std::abs(at.y - fromMarker->position().y) > 1.0f) continue;
      Vector3 d = at + Vector3(0, 1, 0) - from;
      float length = Vec3::Magnitude(d);
      if (length < 0.01f) continue;
      RaycastHit hit;
      EXPECT_FALSE(Physics::SphereCast(from, 0.4f, d, hit, length, kGroundMask, QueryTriggerInteraction::Ignore))
          << "the way from " << fromMarker->gameObject()->name << " to " << name << " is blocked by "
          << hit.transform()->gameObject()->name;
    }
  }
}

TEST_F(CityMarkersTest, JumpsLeadOntoAPlatformAndReinforcementsWaitSwitchedOff) {
  for (int mission : content::city::BossMissions())
    for (Transform* stage : Stages(mission)) {
      const std::string where = "mission " + std::to_string(mission) + " " + stage->gameObject()->name;
      std::vector<Transform*> markers = Markers(stage);
      for (size_t i = 0; i < markers.size(); ++i) {
        const std::string& name = markers[i]->gameObject()->name;
        if (name.substr(6) == "Jump") {
          // The jump's height comes from the rise to the next marker: on level ground it is none.
          Transform* next = markers[(i + 1) % markers.size()];
          EXPECT_GT(next->position().y - markers[i]->position().y, 1.0f) << where << " " << name;
        }
        std::vector<gorsan::Spawner*> spawners;
        markers[i]->gameObject()->GetComponentsInChildren<gorsan::Spawner>(spawners, true);
        if (name.substr(6) != "SpawnEnemies") {
          EXPECT_TRUE(spawners.empty()) << where << " " << name;
          continue;
        }
        ASSERT_FALSE(spawners.empty()) << where << " " << name << " has nobody to call";
        for (gorsan::Spawner* s : spawners) {
          EXPECT_FALSE(s->enabled()) << where << " " << name << ": it would spawn in every mission";
          EXPECT_NE(s->spawner, "None");
        }
      }
    }
}

TEST_F(CityMarkersTest, EachBossMissionHasItsWakeUpTriggerInItsOwnGroup) {
  Transform* missions = Root("Mission");
  ASSERT_NE(missions, nullptr);
  for (int mission : content::city::BossMissions()) {
    std::string path = "Mission" + std::to_string(mission) + "/BossActivationTrigger";
    Transform* t = missions->Find(path);
    ASSERT_NE(t, nullptr) << path;
    ExpectTrigger(t->gameObject(), path);
    EXPECT_NE(t->gameObject()->GetComponent<gorsan::BossActivationTrigger>(), nullptr) << path;
    // Over the arena: a hero standing at the first stage's markers is inside it.
    // (The group is inactive, so the collider's own bounds are not simulated yet.)
    auto* box = t->gameObject()->GetComponent<BoxCollider>();
    Vector3 centre = t->position() + box->center();
    int inside = 0;
    for (Transform* m : Markers(Stages(mission).front())) {
      Vector3 d = glm::abs(m->position() + Vector3(0, 1, 0) - centre);
      inside += (d.x <= box->size().x * 0.5f && d.y <= box->size().y * 0.5f && d.z <= box->size().z * 0.5f) ? 1 : 0;
    }
    EXPECT_GT(inside, 0) << path;
  }
}

TEST_F(CityMarkersTest, InterfaceVolumesAreTriggersWithTheirCameraAnchor) {
  Transform* holder = Root("TriggerVolumes");
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->childCount(), int(content::city::TriggerVolumeNames().size()));
  for (const std::string& name : {std::string("Katie"), std::string("BigBoss")})
    EXPECT_NE(holder->Find(name), nullptr) << "the interface knows the " << name << " shot by name";
  for (Transform* t : holder->children()) {
    const std::string& name = t->gameObject()->name;
    ExpectTrigger(t->gameObject(), name);
    // The shot switches the camera to this anchor.
    EXPECT_NE(world->Find("CameraAnchors/" + name + "Camera_Dummy"), nullptr) << name;
  }
}

}  // namespace
}  // namespace gorsan_test
