/*
 * Packs the label's settings into one text command for the 2D list, or adds nothing when the text
 * is empty or fully transparent.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Text::DrawExtra(DrawList2D& list, const Rect& flippedRect, float pixelScale) const {
  if (text.empty()) return;
  Text2D t;
  t.color = drawColor();
  if (t.color.a <= 0.0f) return;
  t.text = text;
  t.rect = flippedRect;
  t.fontSize = fontSize * pixelScale;
  t.alignment = alignment;
  t.bold = bold;
  t.wrap = wrap;
  if (const Outline* o = gameObject()->GetComponent<Outline>(); o && o->isActiveAndEnabled()) {
    t.outline = true;
    t.outlineColor = o->effectColor;
    // The outline fades with the text: alpha 0.5 on both gives 0.25.
    t.outlineColor.a *= t.color.a;
    t.outlineWidth =
        std::max(std::fabs(o->effectDistance.x), std::fabs(o->effectDistance.y)) * pixelScale;
  }
  list.AddText(t);
}

}  // namespace engine
