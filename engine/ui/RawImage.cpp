/*
 * Emits a single quad showing uvRect of the texture, or nothing when its colour is fully
 * transparent.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !texture) return;
  rt->anchorMax = rt->anchorMin;
  // A uvRect 0.5 wide on a 256-pixel texture gives 128.
  rt->sizeDelta = {texture->width() * uvRect.width, texture->height() * uvRect.height};
}

void RawImage::BuildQuads(const Rect& screenRect, std::vector<Quad2D>& out) const {
  Quad2D q;
  q.rect = screenRect;
  q.color = drawColor();
  if (q.color.a <= 0.0f) return;
  q.texture = texture;
  q.uv = uvRect;
  out.push_back(q);
}

}  // namespace engine
