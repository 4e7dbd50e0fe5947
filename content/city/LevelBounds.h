#pragma once
// Invisible walls round a level, from below the ground to far above any jetpack flight, so
// nobody walks, drives or flies out of it. They stop bodies, not shots or the camera's view.
#include "engine/core/World.h"

namespace content {

void BuildLevelBounds(engine::World& world, float minX, float maxX, float minZ, float maxZ);

}  // namespace content
