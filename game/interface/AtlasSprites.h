#pragma once
// The interface's sprite sheets by name: sprite "DefaultOn" of sheet "Crosshairs" is the sprite
// "Crosshairs/DefaultOn", drawn by its recipe the first time it is asked for.
#include <string_view>

#include "engine/ui/Sprite.h"

namespace gorsan {

struct AtlasSprites {
  // Null (and one warning) when no recipe draws it.
  static engine::SpritePtr Get(std::string_view atlas, std::string_view sprite);
};

}  // namespace gorsan
