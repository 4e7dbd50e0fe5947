#pragma once
// The platform players' bodies: a capsule on the player layer, a little round-headed figure that
// turns to face where he looks, jump and landing sounds. The second player walks on the game's
// own controller, the first on the platform package's.
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace content::side {

inline constexpr int kPlayerLayer = 9;

engine::GameObject* BuildPlatformPlayer(bool second, engine::Color body, engine::Color trim, engine::Vector3 at);

}  // namespace content::side
