/*
 * Builds an image's quads from its rect, colour and sprite. The rect is first fitted to the
 * sprite's aspect if asked; a bordered simple image then becomes up to nine slices, and others a
 * single quad, cropped for linear fills or given a fraction for radial ones. A fully transparent
 * image or an empty fill adds nothing.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  // With the anchors together, sizeDelta alone is the size, whatever the parent's.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = sprite->size;
}

// Nine quads: corners square and unstretched, edges stretched one way, the middle both ways.
void Image::AddSliced(const Quad2D& whole, const Rect& uv, float border, std::vector<Quad2D>& out) {
  const Rect& r = whole.rect;
  // The border is a fraction of the sprite, capped at half so that opposite corners cannot
  // overlap.
  const float b = std::min(border, 0.5f);
  // The shorter side sets the corners: a 200 by 50 rect with border 0.25 gets corners of 12.5.
  const float c = std::min(r.width, r.height) * b;
  // Screen rows run from the bottom, texture rows from the top.
  const float xs[4] = {r.x, r.x + c, r.x + r.width - c, r.x + r.width};
  const float ys[4] = {r.y, r.y + c, r.y + r.height - c, r.y + r.height};
  const float us[4] = {uv.x, uv.x + uv.width * b, uv.x + uv.width * (1.0f - b), uv.x + uv.width};
  const float vs[4] = {uv.y + uv.height, uv.y + uv.height * (1.0f - b), uv.y + uv.height * b, uv.y};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Quad2D q = whole;
      q.rect = {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // A border of 0.5 leaves no middle along the shorter side, so those empty pieces are
      // dropped.
      if (q.rect.width <= 0.0f || q.rect.height <= 0.0f) continue;
      q.uv = {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      out.push_back(q);
    }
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
    // A 200 by 100 rect with a square sprite becomes 100 by 100, moved right by 50 to stay
    // centred.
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
  if (type == Type::Simple && sprite && sprite->border > 0.0f && !preserveAspect) {
    AddSliced(q, uv, sprite->border, out);
    return;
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
        // At 0.25 the bottom quarter remains and v starts three quarters down, so the sprite is
        // cropped, not squashed.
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
