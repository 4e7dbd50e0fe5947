#pragma once
// Pixel-art sprite sheets painted by code: the sprite scene's hero, his shot, dust puffs,
// balloons, and the scenery.
#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace content::side {

struct HeroSheet {
  std::vector<engine::SpritePtr> idle, run, jump, fall, fire;
  std::vector<engine::SpritePtr> shot, dust, balloon, pop;
  engine::SpritePtr hills, cloud, ground, bush;
};

// Painted once, shared by every load of the scene.
const HeroSheet& SpriteSceneSheet();

}  // namespace content::side
