#include "content/prefabs/characters/CharacterPrefabs.h"

#include <functional>
#include <string>

#include "content/figures/FigureBuilder.h"
#include "content/figures/HumanoidSkeleton.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/characters/EnemyRagdoll.h"
#include "engine/core/Layers.h"
#include "engine/resources/Resources.h"
#include "game/data/GameLayers.h"

using namespace gorsan;

namespace content {

namespace {

void SetLayer(engine::GameObject* go, int layer) {
  go->layer = layer;
  for (engine::Transform* child : go->transform()->children()) SetLayer(child->gameObject(), layer);
}

constexpr std::string_view kEnemyTypes[] = {"EnemySuit",  "EnemySwat",       "EnemyArmored", "EnemySoldier",
                                            "EnemyKatie", "EnemyJuggernaut", "EnemyBigBoss"};

// A dark disc on the ground: the figure stands on the street, and a player reads where it is.
void BuildShadow(engine::GameObject* root, float scale) {
  static const engine::MaterialPtr shade = [] {
    auto m = engine::Material::Create("FigureShadow", engine::Color(0.0f, 0.0f, 0.0f, 0.35f));
    m->blendMode = engine::BlendMode::Transparent;
    m->lit = false;
    m->depthWrite = false;
    return m;
  }();
  static const engine::MeshPtr disc = engine::Primitives::Cylinder(0.42f, 0.01f, 14);
  auto* go = engine::GameObject::Create("Shadow", root);
  go->transform()->set_localPosition({0.0f, 0.02f, 0.0f});
  go->transform()->set_localScale(engine::Vector3(scale));
  go->AddComponent<engine::MeshRenderer>(disc, shade);
}

bool IsBoss(std::string_view type) { return type == "EnemyKatie" || type == "EnemyJuggernaut" || type == "EnemyBigBoss"; }

// A red glow on the ground round a boss: the one to beat is plain to see in a crowd.
void BuildBossAura(engine::GameObject* shadow) {
  static const engine::MaterialPtr glow = [] {
    auto m = engine::Material::Create("BossAura", engine::Color(0.95f, 0.12f, 0.08f, 0.4f));
    m->blendMode = engine::BlendMode::Transparent;
    m->lit = false;
    m->depthWrite = false;
    return m;
  }();
  static const engine::MeshPtr disc = engine::Primitives::Cylinder(0.95f, 0.01f, 20);
  auto* go = engine::GameObject::Create("BossAura", shadow);
  go->transform()->set_localPosition({0.0f, -0.005f, 0.0f});
  go->AddComponent<engine::MeshRenderer>(disc, glow);
}

// The grips the weapon code looks for and the pivot the aim ray starts from, named the way each
// body's rig names them.
void AddEnemyMarkers(engine::GameObject* root, std::string_view type) {
  const bool spine01 = type == "EnemySuit" || type == "EnemyKatie" || type == "EnemyJuggernaut" || type == "EnemyBigBoss";
  if (engine::Transform* chest = FindBone(root, bone::Chest)) {
    auto* pivot = engine::GameObject::Create(spine01 ? "Spine_01" : std::string(type) + " Spine1", chest->gameObject());
    pivot->transform()->set_localPosition({0.0f, 0.1f, 0.0f});
  }
  engine::Transform* right = FindBone(root, bone::RightHand);
  engine::Transform* left = FindBone(root, bone::LeftHand);
  auto grip = [](engine::Transform* hand, const std::string& name) {
    if (!hand) return;
    auto* g = engine::GameObject::Create(name, hand->gameObject());
    g->transform()->set_localPosition({0.0f, -0.07f, 0.02f});
  };
  if (type == "EnemyBigBoss" || type == "EnemyJuggernaut") {
    grip(left, "Hand_L");
  } else if (type == "EnemySuit" || type == "EnemyKatie") {
    grip(right, "Hand_R");
  } else {
    // The other rigs name the grip after the model held in it.
    for (const char* model : {"DesertEagle", "Magnum", "Remington", "AK47", "Rpg"})
      grip(right, std::string(model) + " R Hand");
  }
  root->AddComponent<gorsan::EnemyRagdoll>();
}

}  // namespace

void BuildCharacterBody(engine::GameObject* root, std::string_view characterType) {
  const bool hero = characterType == "Gorsan";
  HumanoidControllerOptions options;
  options.deathStatePrefix = hero ? "GorsanDeath" : "Death";
  // An enemy's second child is the physics root a strong hit flings, so the shadow goes first.
  if (!hero) BuildShadow(root, LookForCharacter(characterType).scale);
  if (IsBoss(characterType)) BuildBossAura(root->transform()->GetChild(0)->gameObject());
  BuildFigure(root, LookForCharacter(characterType), options);
  if (!hero) AddEnemyMarkers(root, characterType);
  SetLayer(root, hero ? gorsan::GameLayers::Gorsan : gorsan::GameLayers::Enemies);
}

void RegisterCharacterPrefabs() {
  // The hero's own body (weapons in hand, jetpack) is registered with the hero's content.
  for (std::string_view type : kEnemyTypes) {
    std::string name(type);
    engine::Resources::RegisterTemplate("Prefabs/Enemies/" + name + "_Prefab",
                                        [name](engine::GameObject* r) { BuildCharacterBody(r, name); });
  }
}

}  // namespace content
