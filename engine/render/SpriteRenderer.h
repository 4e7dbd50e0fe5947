#pragma once
// A textured quad in the XY plane facing -Z, for the 2D side scenes. Drawn with the
// transparent pass, ordered by sortingOrder then distance. Its picture is a WorldSprite: the
// interface's Sprite is another type, and one name for both broke programs that link the two.
#include "engine/render/Renderer.h"

namespace engine {

struct WorldSprite {
  TexturePtr texture;
  Rect uv{0, 0, 1, 1};          // normalised, v from the top
  float pixelsPerUnit = 100.0f;
  Vector2 pivot{0.5f, 0.5f};    // normalised inside the sprite rect
  std::string name;
  // World size of the sprite.
  Vector2 size() const;
};
using WorldSpritePtr = std::shared_ptr<WorldSprite>;

class SpriteRenderer : public Renderer {
  GORSAN_CLONEABLE(SpriteRenderer)
 public:
  SpriteRenderer();
  WorldSpritePtr sprite;
  Color color = Color::White();
  bool flipX = false, flipY = false;
  Bounds bounds() const override;
};

}  // namespace engine
