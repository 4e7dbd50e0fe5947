#pragma once
// Pixel-art sprite sheets painted by code: the sprite scene's hero, his shot, dust puffs,
// balloons, and the scenery.
#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace content::side {

struct HeroSheet {
  std::vector<engine::WorldSpritePtr> idle, run, jump, fall, fire;
  std::vector<engine::WorldSpritePtr> shot, dust, balloon, pop;
  engine::WorldSpritePtr hills, cloud, ground, bush;
};

// Painted once, shared by every load of the scene.
const HeroSheet& SpriteSceneSheet();

}  // namespace content::side
