#pragma once
// A whole texture (or a part of it by uvRect), e.g. a render target or a photo.
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
  GORSAN_CLONEABLE(RawImage)
 public:
  TexturePtr texture;
  Rect uvRect{0, 0, 1, 1};
  void SetNativeSize();

 protected:
  void BuildQuads(const Rect& screenRect, std::vector<Quad2D>& out) const override;
};

}  // namespace engine
