/*
 * Joins sheet and sprite name with a slash, reserving the exact length first, and looks that up.
 */
#include "game/interface/AtlasSprites.h"

#include <string>

namespace gorsan {

engine::SpritePtr AtlasSprites::Get(std::string_view atlas, std::string_view sprite) {
  std::string name;
  name.reserve(atlas.size() + 1 + sprite.size());
  name.append(atlas).append("/").append(sprite);
  return engine::Sprites::Get(name);
}

}  // namespace gorsan
