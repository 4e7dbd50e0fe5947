#pragma once
// Rect layout: a rectangle placed in its parent's rect by anchors (fractions of the parent),
// pivot, anchored position and size delta, then scaled by the object's local scale around the
// pivot. Canvas units, origin bottom-left, y up.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
  GORSAN_CLONEABLE(RectTransform)
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.0f, 0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};

  // The rect relative to the pivot, before scale (as wide as the anchors plus sizeDelta).
  Rect rect() const;
  Vector2 size() const;
  // The rect on the canvas with every scale above applied.
  Rect canvasRect() const;
  // The rect in screen pixels (canvas scale factor applied), origin bottom-left.
  Rect screenRect() const;
  // The accumulated local scale of this object and its rect parents (x, y).
  Vector2 lossyScale2D() const;

  void SetSizeWithCurrentAnchors(int axis, float size);  // 0 horizontal, 1 vertical
  // Fill the parent: anchors 0..1, no offsets.
  void Stretch();
  void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }

  RectTransform* parentRect() const;
  Canvas* canvas() const;  // the nearest canvas above (or on) this object
};

}  // namespace engine
