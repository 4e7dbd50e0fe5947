#pragma once
// Sprites: a region of a texture with a name, grouped in atlases and looked up by name. Sprites
// are made by recipes (icons drawn from simple shapes and glyphs) the first time they are asked
// for, and cached.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect uv{0, 0, 1, 1};      // normalised, v from the top
  Vector2 size{0, 0};       // native size in pixels
  // A plate's rounded edge: this fraction (0 to 0.5) of each side is not stretched. An image of
  // it keeps square corners as wide as this fraction of its shorter side and stretches the rest.
  float border = 0.0f;
};
using SpritePtr = std::shared_ptr<Sprite>;

struct SpriteAtlas {
  std::string name;
  std::vector<SpritePtr> sprites;
  SpritePtr GetSprite(std::string_view spriteName) const;
};
using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

class Sprites {
 public:
  using Recipe = std::function<SpritePtr(const std::string& name)>;
  using AtlasRecipe = std::function<SpriteAtlasPtr(const std::string& name)>;

  // A recipe under a sprite name ("Icons/Pause") or a prefix ending in "/" ("Icons/") that makes
  // every name below it.
  static void RegisterRecipe(std::string name, Recipe recipe);
  static void RegisterAtlas(std::string name, AtlasRecipe recipe);
  // By name, made on first use; null (and one warning) when no recipe knows the name.
  static SpritePtr Get(std::string_view name);
  static SpriteAtlasPtr GetAtlas(std::string_view name);
  static void Store(SpritePtr sprite);
  // Also serves Resources::Load<Sprite>(path) with the same names.
  static void InstallResourceLoader();
  static void Reset();  // tests: no recipes, nothing cached
};

}  // namespace engine
