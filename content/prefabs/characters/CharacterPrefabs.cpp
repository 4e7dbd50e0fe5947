#include "content/prefabs/characters/CharacterPrefabs.h"

#include <functional>
#include <string>

#include "content/figures/FigureBuilder.h"
#include "engine/core/Layers.h"
#include "engine/resources/Resources.h"

namespace content {

namespace {

void SetLayer(engine::GameObject* go, int layer) {
  go->layer = layer;
  for (engine::Transform* child : go->transform()->children()) SetLayer(child->gameObject(), layer);
}

constexpr std::string_view kEnemyTypes[] = {"EnemySuit",  "EnemySwat",       "EnemyArmored", "EnemySoldier",
                                            "EnemyKatie", "EnemyJuggernaut", "EnemyBigBoss"};

}  // namespace

void BuildCharacterBody(engine::GameObject* root, std::string_view characterType) {
  const bool hero = characterType == "Gorsan";
  HumanoidControllerOptions options;
  options.deathStatePrefix = hero ? "GorsanDeath" : "Death";
  BuildFigure(root, LookForCharacter(characterType), options);
  SetLayer(root, hero ? engine::Layers::Gorsan : engine::Layers::Enemies);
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
