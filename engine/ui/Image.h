#pragma once
// An image: a sprite (or a flat colour without one), optionally filled part-way.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image final : public Graphic {
  GORSAN_CLONEABLE(Image)
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  SpritePtr sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  bool preserveAspect = false;

  // The rect takes the sprite's size in pixels.
  void SetNativeSize();

 protected:
  void BuildQuads(const Rect& screenRect, std::vector<Quad2D>& out) const override;

 private:
  static void AddSliced(const Quad2D& whole, const Rect& uv, float border, std::vector<Quad2D>& out);
};

}  // namespace engine
