/*
 * Shades quads by height between two colours, measured over all quads together, so a graphic of
 * several quads gets one continuous gradient.
 */
#include "game/interface/QGradient.h"

#include "game/interface/QTweenAlpha.h"
#include "game/interface/QTweenColor.h"

namespace gorsan {

using namespace engine;

void QGradient::ModifyQuads(std::vector<Quad2D>& quads, const Rect&) {
  // This replaces topColor whole, alpha included, so the alpha tween must be applied after it.
  if (QTweenColor* c = gameObject()->GetComponent<QTweenColor>()) topColor = c->value;
  if (QTweenAlpha* a = gameObject()->GetComponent<QTweenAlpha>()) topColor.a = bottomColor.a = a->value;
  if (quads.empty()) return;
  float lowest = quads[0].rect.y, highest = quads[0].rect.yMax();
  for (const Quad2D& q : quads) {
    lowest = std::min(lowest, q.rect.y);
    highest = std::max(highest, q.rect.yMax());
  }
  float span = highest - lowest;
  // Quads carry one colour each, so each is cut into horizontal strips (y up here; uv v runs
  // from the top).
  const size_t n = quads.size();
  for (size_t i = 0; i < n; ++i) {
    // A copy, since push_back below may reallocate the vector.
    Quad2D q = quads[i];
    for (int s = 0; s < kStrips; ++s) {
      Quad2D strip = q;
      float t0 = float(s) / kStrips, t1 = float(s + 1) / kStrips;
      strip.rect.y = q.rect.y + q.rect.height * t0;
      strip.rect.height = q.rect.height * (t1 - t0);
      // The bottom strip has t1 = 0.125, so its v starts at 0.875 of the height.
      strip.uv.y = q.uv.y + q.uv.height * (1.0f - t1);
      strip.uv.height = q.uv.height * (t1 - t0);
      float mid = strip.rect.y + strip.rect.height * 0.5f;
      // For one quad 80 high, the bottom strip's middle is at 5, giving k = 0.0625. A zero span
      // takes topColor.
      float k = span > 0 ? (mid - lowest) / span : 1.0f;
      strip.color = Color::Lerp(bottomColor, topColor, k);
      if (s == 0) quads[i] = strip;
      else quads.push_back(strip);
    }
  }
}

}  // namespace gorsan
