/*
 * Computes rects on request by walking up the parents: Resolve recurses to the topmost rect, then
 * Place sets each child inside its parent's result on the way back down. Nothing is cached, so a
 * query costs the depth of the hierarchy and sees changed fields at once. The getters turn that
 * one result into local size, canvas rect, screen pixels or accumulated scale.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIWalk.h"

namespace engine {

// Where a rect sits given its parent's rect (canvas units, scaled) and the parent's scale.
void uiwalk::detail::Place(const RectTransform& rt, const Rect& parentRect, Vector2 parentScale, Rect& out,
           Vector2& outScale) {
  Vector3 ls = rt.transform()->localScale();
  outScale = parentScale * Vector2(ls.x, ls.y);
  // Parent size before its scale, so anchors measure the parent's own units.
  Vector2 psize{parentScale.x != 0 ? parentRect.width / parentScale.x : 0.0f,
                parentScale.y != 0 ? parentRect.height / parentScale.y : 0.0f};
  // Anchors 0 and 1 with a delta of -20 in a 300-wide parent give 280; with equal anchors the
  // delta is the size.
  Vector2 size = psize * (rt.anchorMax - rt.anchorMin) + rt.sizeDelta;
  // The anchored position counts from a point between the anchors chosen by the pivot: anchors 0.2
  // and 0.6 with pivot 0.5 give 0.4 of the parent.
  Vector2 anchorRef = psize * (rt.anchorMin + (rt.anchorMax - rt.anchorMin) * rt.pivot);
  Vector2 pivotPos = Vector2(parentRect.x, parentRect.y) + (anchorRef + rt.anchoredPosition) * parentScale;
  out = {pivotPos.x - rt.pivot.x * size.x * outScale.x, pivotPos.y - rt.pivot.y * size.y * outScale.y,
         size.x * outScale.x, size.y * outScale.y};
}

namespace {
using uiwalk::detail::Place;

// A root with a canvas is the canvas rect itself, and its own anchors, size and scale are ignored;
// without one it is placed on the screen. A parent that has no RectTransform ends the chain, so
// the rect below it counts as a root.
void Resolve(const RectTransform& rt, Rect& out, Vector2& outScale) {
  RectTransform* parent = rt.parentRect();
  if (!parent) {
    Canvas* c = rt.gameObject()->GetComponent<Canvas>();
    Vector2 size = c ? c->size() : Canvas::screenSize();
    if (c) {
      out = {0, 0, size.x, size.y};
      outScale = {1, 1};
      return;
    }
    Place(rt, {0, 0, size.x, size.y}, {1, 1}, out, outScale);
    return;
  }
  Rect pr;
  Vector2 ps;
  Resolve(*parent, pr, ps);
  Place(rt, pr, ps, out, outScale);
}

}  // namespace

Rect RectTransform::rect() const {
  Vector2 sz = size();
  return {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
}

Vector2 RectTransform::size() const {
  Rect cr;
  Vector2 s;
  Resolve(*this, cr, s);
  // Divides the accumulated scale back out; an axis scaled to zero reports size 0.
  return {s.x != 0 ? cr.width / s.x : 0.0f, s.y != 0 ? cr.height / s.y : 0.0f};
}

Rect RectTransform::canvasRect() const {
  Rect cr;
  Vector2 s;
  Resolve(*this, cr, s);
  return cr;
}

Rect RectTransform::screenRect() const {
  Rect r = canvasRect();
  Canvas* c = canvas();
  float f = c ? c->scaleFactor() : 1.0f;
  return {r.x * f, r.y * f, r.width * f, r.height * f};
}

Vector2 RectTransform::lossyScale2D() const {
  Rect cr;
  Vector2 s;
  Resolve(*this, cr, s);
  return s;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  RectTransform* p = parentRect();
  Vector2 psize = p ? p->size() : Canvas::screenSize();
  int a = axis == 0 ? 0 : 1;
  // Solves the size formula in Place for the delta: to be 200 wide with anchors 0 and 0.5 in a
  // 300-wide parent, it stores 50.
  sizeDelta[a] = size - psize[a] * (anchorMax[a] - anchorMin[a]);
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

}  // namespace engine
