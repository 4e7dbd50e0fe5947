#pragma once
// A whole low-poly figure: the humanoid skeleton with flat-shaded boxes on its bones, coloured
// per character type, and an animator playing the humanoid controller.
#include <string_view>

#include "content/figures/HumanoidController.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace content {

struct FigureLook {
  engine::Color skin = engine::Color::FromBytes(224, 172, 138);
  engine::Color shirt = engine::Color::FromBytes(60, 90, 150);
  engine::Color trousers = engine::Color::FromBytes(50, 50, 60);
  engine::Color shoes = engine::Color::FromBytes(30, 25, 20);
  engine::Color hair = engine::Color::FromBytes(50, 35, 20);
  bool helmet = false;
  engine::Color helmetColor = engine::Color::FromBytes(60, 70, 50);
  float scale = 1.0f;  // the boss types are bigger
};

// The look of a character type ("Gorsan", "EnemySuit", "EnemySwat", "EnemyArmored",
// "EnemySoldier", the boss bodies); unknown types get the default look.
FigureLook LookForCharacter(std::string_view characterType);

// Builds skeleton and body under `root` and adds an Animator with the humanoid controller.
// Returns the hips.
engine::GameObject* BuildFigure(engine::GameObject* root, const FigureLook& look,
                                const HumanoidControllerOptions& options = {});

}  // namespace content
