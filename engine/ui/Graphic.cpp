/*
 * Turns one graphic into draw-list entries: the subclass builds quads in y-up pixels, enabled mesh
 * effects on the same object edit them in component order, and each quad is then flipped and
 * rotated into the list. Text and other extras are added after the quads.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

void Graphic::Draw(DrawList2D& list, const Rect& screenRect, float screenHeight, float pixelScale,
                   std::vector<Quad2D>& scratch) const {
  scratch.clear();
  BuildQuads(screenRect, scratch);
  if (!scratch.empty()) {
    for (const auto& c : gameObject()->components())
      if (auto* fx = dynamic_cast<MeshEffect*>(c.get()); fx && fx->isActiveAndEnabled())
        fx->ModifyQuads(scratch, screenRect);
    float rotation = transform()->eulerAngles().z;
    for (Quad2D q : scratch) {
      // A quad 20 high at y 10 on a screen 100 high lands at y 70.
      q.rect.y = screenHeight - (q.rect.y + q.rect.height);
      // Our z turns counter-clockwise on a y-up screen, which is clockwise-negative in y-down space.
      q.rotation = rotation == 0.0f ? 0.0f : -rotation;
      list.AddQuad(q);
    }
  }
  Rect flipped = screenRect;
  flipped.y = screenHeight - (screenRect.y + screenRect.height);
  DrawExtra(list, flipped, pixelScale);
}

}  // namespace engine
