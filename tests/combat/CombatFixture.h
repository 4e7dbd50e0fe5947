#pragma once
// A world with physics, the shipped combat data, the combat templates, and every combat manager
// back at its start state; stand-in enemies and damage receivers for the routing.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/prefabs/combat/CombatContent.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/combat/CameraShake.h"
#include "game/data/GameLayers.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/combat/DamageReceiver.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/effects/AreaDamageManager.h"
#include "game/combat/effects/ExplosionManager.h"
#include "game/combat/effects/ImpactManager.h"
#include "game/services/PoolManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/data/TypeRegistry.h"
#include "tests/support/GameWorld.h"

namespace gorsan_test {

using namespace gorsan;

// Counts what reaches it; dies at 0 health.
class TestEnemy final : public Character {
  GORSAN_CLONEABLE(TestEnemy)
 public:
  TestEnemy() = default;
  int hits = 0;
  float lastDamage = 0.0f;
  // Gives the character an input controller that tests can drive by writing its axes directly.
  void InitializeSpecific() override {
    controller = gameObject()->AddComponent<CharacterInputController>();
  }
  // Returns true for the killing hit alone. With 100 health, three hits of 60 return false, true,
  // false and leave -80: health and the counters keep changing after death, but playerDead blocks
  // a second kill.
  bool Damage(const ProjectileData& p, const HitData&) override {
    ++hits;
    lastDamage = p.damage;
    characterData->health -= p.damage;
    if (characterData->health <= 0.0f && !characterData->playerDead) {
      characterData->playerDead = true;
      return true;
    }
    return false;
  }
  bool IsEnemy() const override { return true; }
};

class TestReceiver final : public engine::Behaviour, public DamageReceiver {
  GORSAN_CLONEABLE(TestReceiver)
 public:
  TestReceiver() = default;
  explicit TestReceiver(Kind k) : kind(k) {}
  Kind kind = Kind::Destructible;
  int hits = 0;
  Kind ReceiverKind() const override { return kind; }
  void Damage(const ProjectileData&, const HitData&) override { ++hits; }
  std::string ImpactName() const override { return "MetalHit"; }
};

// A file that cannot be opened yields an empty string and no error here.
inline std::string ReadDataText(const std::string& name) {
  std::ifstream in(std::string(GORSAN_DEFAULT_DATA_DIR) + "/" + name + ".txt", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class CombatFixture : public GameWorldFixture {
 protected:
  CombatFixture() {
    engine::WorldSetup setup;
    setup.physics = true;
    AddModules(setup);
    engine::Resources::SetDataFolder(GORSAN_DEFAULT_DATA_DIR);
    // Only the combat texts: the other subsystems' texts are not this suite's business.
    std::vector<Data::NamedText> shared;
    // Each name serves both as the key in the shared data and as the path of its text file below
    // the data folder.
    for (const char* part : {"Characters", "Projectiles", "Explosions", "Impacts", "AreaDamage", "Destructibles"})
      shared.push_back({std::string("Shared/") + part, ReadDataText(std::string("Shared/") + part)});
    Data::Initialize({"Globals", ReadDataText("Globals")}, shared);
    content::RegisterCombatContent(*world);
    // The suite's own stand-in for the enemy kind.
    TypeRegistry::Register<engine::Component, TestEnemy>("Enemy");
  }
  // Runs before the base fixture is torn down, so the resources are unloaded while that part still
  // exists.
  ~CombatFixture() override { engine::Resources::UnloadAll(); }

  // A standing target on a layer, with a capsule the rays can hit.
  engine::GameObject* Target(const char* name, engine::Vector3 at, int layer) {
    engine::GameObject* go = world->CreateObject(name);
    go->layer = layer;
    go->transform()->set_position(at);
    go->AddComponent<engine::BoxCollider>()->set_size(engine::Vector3(1.0f, 2.0f, 1.0f));
    return go;
  }
  // Built directly, not through CharacterManager, so it is not under the character holder unless a
  // test moves it there.
  TestEnemy* Enemy(engine::Vector3 at, float health = 100.0f) {
    engine::GameObject* go = Target("Enemy", at, gorsan::GameLayers::Enemies);
    auto* e = go->AddComponent<TestEnemy>();
    e->characterData->health = health;
    return e;
  }
  // Makes a hit record without casting a ray. The distance is whatever the caller passes and need
  // not match the scene, which lets a test choose it freely.
  static HitData AimAt(engine::GameObject* go, float distance) {
    HitData h;
    h.result = true;
    h.gameObject = go;
    h.position = go->transform()->position();
    h.distance = distance;
    return h;
  }
  void Frames(int n, float dt = 1.0f / 60.0f) { Step(n, dt); }
};

}  // namespace gorsan_test
