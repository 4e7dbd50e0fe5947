/*
 * Checks how props and buildings are registered, damaged and destroyed, and that one destruction
 * gives one report. The fixture starts the managers, then hooks two DestructibleLinks callbacks so
 * that reports, score and pick-ups land in its own members. Tests build box meshes and hand them
 * to DestructibleManager, which picks data, component and layer, then damage the part and step
 * frames. A prop is destroyed within the damaging call, while a building only changes state there,
 * sinks over the following frames and is reported when it is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/city/CityMaterials.h"
#include "content/city/CityMesh.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/destructibles/DestructibleBuilding.h"
#include "game/combat/destructibles/DestructibleLinks.h"
#include "game/combat/destructibles/DestructibleManager.h"
#include "game/data/GameLayers.h"
#include "tests/combat/CombatFixture.h"

using namespace gorsan;
using namespace engine;
using gorsan_test::CombatFixture;

namespace {

// A vehicle stand-in: counts how often it is killed outright.
class KilledVehicle final : public Behaviour, public DamageReceiver {
  GORSAN_CLONEABLE(KilledVehicle)
 public:
  KilledVehicle() = default;
  int kills = 0;
  Kind ReceiverKind() const override { return Kind::Vehicle; }
  // Ordinary damage is ignored, so kills counts nothing but direct calls to Kill.
  void Damage(const ProjectileData&, const HitData&) override {}
  void Kill() override { ++kills; }
};

class Destructibles : public CombatFixture {
 protected:
  Destructibles() {
    PoolManager::Initialize();
    ExplosionManager::Initialize();
    ImpactManager::Initialize();
    AreaDamageManager::Initialize();
    DestructibleManager::Initialize();
    // The callbacks capture this fixture, so they may only be called while it is alive. Each new
    // fixture installs its own.
    DestructibleLinks::processTarget = [this](const std::string& name, int score) {
      reports.push_back(name);
      scores += score;
    };
    DestructibleLinks::addPickUps = [this](Vector3, const std::vector<std::string>& names, float) {
      for (const std::string& n : names) pickUps.push_back(n);
    };
  }

  GameObject* Mesh(const std::string& name, GameObject* parent, Vector3 at, Vector3 size, int layer,
                   bool collider = true) {
    content::city::MeshBuilder m(name.c_str());
    // The box is raised by half its height so that its base lies at the object's origin: a size.y
    // of 20 spans 0 to 20. The collider below uses the same centre.
    m.Box({0, size.y * 0.5f, 0}, size, Color::White(), content::city::AtlasWhite());
    GameObject* go = world->CreateObject(name, parent);
    go->layer = layer;
    // Set after parenting and in world space, so positions given for child objects are not
    // relative to the parent.
    go->transform()->set_position(at);
    go->AddComponent<MeshRenderer>(m.Finish());
    if (collider) {
      auto* box = go->AddComponent<BoxCollider>();
      box->set_center({0, size.y * 0.5f, 0});
      box->set_size(size);
    }
    return go;
  }
  static ProjectileData Shot(float damage) {
    ProjectileData p;
    p.damage = damage;
    return p;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& r : reports) n += r == name;
    return n;
  }

  std::vector<std::string> reports;
  std::vector<std::string> pickUps;
  int scores = 0;
};

TEST_F(Destructibles, NamesAndGroupsPickTheDataAndThePart) {
  // The data type is the name up to the underscore if an entry exists. Otherwise it is the group's
  // fallback: Kiosk_2 gets "Default" in a dynamic group, Antenna_1 gets "Building" in a building
  // group. Names starting with the excluded word are not registered at all.
  struct Case {
    const char* name;
    const char* group;     // the group's type
    const char* exclude;
    const char* component;
    bool registered;
    const char* type;
    // True only for Building_7. Asking for "DestructibleBuilding" is not enough: RedBarrel_5 and
    // Antenna_1 ask for it too and still become plain props. The expected layer follows the same
    // choice.
    bool building;
  } cases[] = {
      {"RedBarrel_4", "Dynamic", "Street", "Destructible", true, "RedBarrel", false},
      {"RedBarrel_5", "Building", "None", "DestructibleBuilding", true, "RedBarrel", false},
      {"StreetLampGlow", "Dynamic", "Street", "Destructible", false, "", false},
      {"StreetSign_1", "Dynamic", "Street", "Destructible", false, "", false},
      {"Kiosk_2", "Dynamic", "Street", "Destructible", true, "Default", false},
      {"Lamp_12", "Dynamic", "Street", "Destructible", true, "Lamp", false},
      {"Building_7", "Building", "None", "DestructibleBuilding", true, "Building", true},
      {"Antenna_1", "Building", "None", "DestructibleBuilding", true, "Building", false},
  };
  GameObject* group = world->CreateObject("Group");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = Mesh(c.name, group, {0, 0, 0}, {1, 1, 1}, Layers::Default);
    DestructibleManager::AddDestructible(go, c.group, c.exclude, c.component);
    Destructible* part = go->GetComponent<Destructible>();
    ASSERT_EQ(part != nullptr, c.registered);
    if (!part) continue;
    EXPECT_EQ(part->destructible, c.type);
    EXPECT_EQ(dynamic_cast<DestructibleBuilding*>(part) != nullptr, c.building);
    EXPECT_EQ(go->layer, c.building ? gorsan::GameLayers::Buildings : gorsan::GameLayers::Destructibles);
  }
}

TEST_F(Destructibles, GroupRegistrationTakesEveryMeshBelowAndIsOffWithTheSwitch) {
  GameObject* street = world->CreateObject("Street");
  GameObject* lamp = Mesh("Lamp_1", street, {0, 0, 0}, {0.3f, 6, 0.3f}, Layers::Default);
  // Hangs below the lamp, not directly below the street, and has a mesh, so it is its name that
  // must keep it from being registered.
  GameObject* glow = Mesh("StreetLampGlow", lamp, {0, 6, 0}, {0.3f, 0.1f, 0.3f}, Layers::Default, false);
  GameObject* bare = world->CreateObject("Anchor", street);  // no mesh: left alone

  GameData::createDestructibles = false;
  DestructibleManager::AddDestructiblesFromChildren(street, "Dynamic", "Street");
  EXPECT_EQ(lamp->GetComponent<Destructible>(), nullptr);

  GameData::createDestructibles = true;
  DestructibleManager::AddDestructiblesFromChildren(street, "Dynamic", "Street");
  EXPECT_NE(lamp->GetComponent<Destructible>(), nullptr);
  EXPECT_EQ(glow->GetComponent<Destructible>(), nullptr);
  EXPECT_EQ(bare->GetComponent<Destructible>(), nullptr);
  EXPECT_EQ(street->GetComponent<Destructible>(), nullptr);
}

TEST_F(Destructibles, APropBreaksOnceAndReportsOnce) {
  GameObject* barrel = Mesh("RedBarrel_1", nullptr, {0, 0, 0}, {0.6f, 1, 0.6f}, Layers::Default);
  DestructibleManager::AddDestructible(barrel);
  auto* prop = barrel->GetComponent<Destructible>();
  ASSERT_NE(prop, nullptr);
  const float health = prop->destructibleData.health;
  EXPECT_EQ(DestructibleManager::NearestStanding("RedBarrel", {5, 0, 0}), barrel);

  prop->Damage(Shot(health * 0.5f), HitData());
  EXPECT_FALSE(prop->IsDestroyed());
  prop->Damage(Shot(health), HitData());
  // In units of the starting health the three hits leave 0.5, -0.5 and -1.5, which is why the
  // check below expects less than -health.
  prop->Damage(Shot(health), HitData());  // health keeps falling, no second kill
  prop->Kill();
  EXPECT_TRUE(prop->IsDestroyed());
  EXPECT_LT(prop->destructibleData.health, -health);
  EXPECT_EQ(Count("RedBarrel"), 1);
  EXPECT_EQ(scores, prop->destructibleData.score);
  // A broken prop is no longer offered as a target, although its object still exists.
  EXPECT_EQ(DestructibleManager::NearestStanding("RedBarrel", {5, 0, 0}), nullptr);

  // Thrown loose under the debris holder, with a free body.
  EXPECT_EQ(barrel->transform()->parent(), DestructibleManager::debrisHolder->transform());
  Rigidbody* body = barrel->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isKinematic());
  // Its own blast (and the neighbours') reach it again: still one report.
  Frames(10);
  EXPECT_EQ(Count("RedBarrel"), 1);
}

TEST_F(Destructibles, DebrisLifetimeDecidesWhenItGoes) {
  // A lifetime of 0 removes the debris within one frame and a negative one keeps it. At 0.02 s a
  // frame, 0.5 s outlasts 10 frames (0.2 s) but not 40 (0.8 s).
  struct Case {
    float lifetime;
    int frames;
    bool gone;
  } cases[] = {{0.0f, 1, true}, {0.5f, 10, false}, {0.5f, 40, true}, {-1.0f, 200, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lifetime);
    GameObject* crate = Mesh("Crate_1", nullptr, {50, 0, 0}, {1, 1, 1}, Layers::Default);
    DestructibleManager::AddDestructible(crate);
    auto* prop = crate->GetComponent<Destructible>();
    prop->destructibleData.lifetime = c.lifetime;
    // The reference turns false once the object is destroyed, so it can be tested after the frames
    // where a raw pointer would dangle.
    Ref<GameObject> ref = crate;
    prop->Kill();
    Frames(c.frames, 0.02f);
    EXPECT_EQ(!ref, c.gone);
    // Debris that stayed is cleared away, so the next case starts with a single crate at this
    // spot.
    if (ref) world->DestroyImmediate(ref.get());
  }
}

TEST_F(Destructibles, TwoLethalHitsInOneFrameCollapseABuildingOnce) {
  GameObject* go = Mesh("Building_1", nullptr, {0, 0, 0}, {10, 20, 10}, Layers::Default);
  DestructibleManager::AddDestructible(go, "Building", "None", "DestructibleBuilding");
  auto* building = go->GetComponent<DestructibleBuilding>();
  ASSERT_NE(building, nullptr);
  const float health = building->destructibleData.health;
  building->Damage(Shot(health * 0.4f), HitData());
  EXPECT_EQ(building->state, DestructibleBuilding::State::INACTIVE);  // a hit that leaves health changes nothing

  // The first hit left 0.6 of the health and this one brings it to -0.4. The second lethal hit
  // arrives before any frame has run, while the state is already HIT_DESTROY, and must not start
  // another collapse.
  building->Damage(Shot(health), HitData());
  building->Damage(Shot(health), HitData());
  EXPECT_EQ(building->state, DestructibleBuilding::State::HIT_DESTROY);
  Frames(1);
  EXPECT_EQ(building->state, DestructibleBuilding::State::DESTROY);
  ASSERT_TRUE(building->destructionEmitter);
  building->Damage(Shot(health), HitData());  // hits during the collapse are ignored
  Ref<GameObject> ref = go;
  // 400 frames are about 6.7 s, well beyond the 2.7 s a building of this height needs to sink.
  Frames(400, 1.0f / 60.0f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(Count("Building"), 1);
  // The spawners and pick-ups of a building fire as a prop's do.
  const std::vector<std::string> dropped{"CashBig", "HealthBig"};
  // Comparing the whole list also catches a second drop, which would append the same names again.
  EXPECT_EQ(pickUps, dropped);
}

TEST_F(Destructibles, ABuildingTwentyHighSinksInAboutTwoPointSevenSeconds) {
  GameObject* go = Mesh("Building_2", nullptr, {0, 0, 0}, {8, 20, 8}, Layers::Default);
  DestructibleManager::AddDestructible(go, "Building", "None", "DestructibleBuilding");
  auto* building = go->GetComponent<DestructibleBuilding>();
  ASSERT_FLOAT_EQ(building->height, 20.0f);
  building->Damage(Shot(1e6f), HitData());
  Ref<GameObject> ref = go;
  const float dt = 1.0f / 60.0f;
  int frames = 0;
  float lowest = 0.0f;
  // The frame limit, about 16.7 s, ends the loop if the building never disappears, so the test
  // fails instead of hanging.
  while (ref && frames < 1000) {
    Frames(1, dt);
    ++frames;
    // Read only while the object exists. The last value seen comes from before the frame that
    // removes it.
    if (ref) lowest = std::min(lowest, ref->transform()->position().y);
  }
  const float seconds = float(frames) * dt;
  // Sinking at 7.5 units a second takes 20 / 7.5 = 2.67 s. The tolerance of 0.1 s is six frames.
  EXPECT_NEAR(seconds, 20.0f / 7.5f, 0.1f);
  // A frame sinks the building by 7.5 / 60 = 0.125, so the last position seen can be about -19.875
  // and not quite -20.
  EXPECT_LE(lowest, -19.8f);
  EXPECT_EQ(Count("Building"), 1);
}

TEST_F(Destructibles, ACollapseKillsWhatStandsOnIt) {
  GameObject* go = Mesh("Building_3", nullptr, {0, 0, 0}, {10, 12, 10}, Layers::Default);
  DestructibleManager::AddDestructible(go, "Building", "None", "DestructibleBuilding");
  // Barrel, sign and car are children of the building, and the collapse has to reach all three.
  GameObject* barrel = Mesh("RedBarrel_9", go, {2, 12, 2}, {0.6f, 1, 0.6f}, Layers::Default);
  DestructibleManager::AddDestructible(barrel);
  // A prop with no collider of its own still breaks.
  GameObject* sign = Mesh("Sign_1", go, {-2, 12, 2}, {1, 1, 0.1f}, Layers::Default, false);
  DestructibleManager::AddDestructible(sign);
  GameObject* car = world->CreateObject("Car_Prefab", go);
  auto* vehicle = car->AddComponent<KilledVehicle>();

  go->GetComponent<DestructibleBuilding>()->Damage(Shot(1e6f), HitData());
  // One frame is enough: what stands on the building is killed when the collapse starts, not when
  // it ends.
  Frames(1);
  EXPECT_EQ(vehicle->kills, 1);
  EXPECT_TRUE(barrel->GetComponent<Destructible>()->IsDestroyed());
  EXPECT_TRUE(sign->GetComponent<Destructible>()->IsDestroyed());
  EXPECT_EQ(Count("RedBarrel"), 1);
  // The sign has no entry of its own, so it is reported under the fallback type.
  EXPECT_EQ(Count("Default"), 1);
  EXPECT_EQ(Count("Building"), 0);  // reported when it is gone
}

}  // namespace
