#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = sprite->size;
}

void Image::BuildQuads(const Rect& screenRect, std::vector<Quad2D>& out) const {
  Quad2D q;
  q.rect = screenRect;
  q.color = drawColor();
  if (q.color.a <= 0.0f) return;
  Rect uv{0, 0, 1, 1};
  if (sprite) {
    q.texture = sprite->texture;
    uv = sprite->uv;
  }
  if (preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0) {
    float aspect = sprite->size.x / sprite->size.y;
    float w = q.rect.width, h = q.rect.height;
    if (w / std::max(h, 1e-6f) > aspect) {
      float nw = h * aspect;
      q.rect.x += (w - nw) * 0.5f;
      q.rect.width = nw;
    } else {
      float nh = w / aspect;
      q.rect.y += (h - nh) * 0.5f;
      q.rect.height = nh;
    }
  }
  if (type == Type::Filled) {
    float f = Mathf::Clamp01(fillAmount);
    if (f <= 0.0f) return;
    switch (fillMethod) {
      case FillMethod::Horizontal:
        q.rect.width *= f;
        uv.width *= f;
        break;
      case FillMethod::Vertical:
        // Fills from the bottom; uv v runs from the top.
        q.rect.height *= f;
        uv.y += uv.height * (1.0f - f);
        uv.height *= f;
        break;
      case FillMethod::Radial360:
        q.fill = f;
        q.fillMethod = Quad2D::FillMethod::Radial360;
        break;
    }
  }
  q.uv = uv;
  out.push_back(q);
}

}  // namespace engine
