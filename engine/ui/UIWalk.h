#pragma once
// One pass over every enabled canvas and its active objects in drawing order (parents before
// children, siblings in order), with each object's rect in screen pixels (y up). Layout is
// computed top-down here, so a frame costs one visit per object.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::uiwalk {

struct Node {
  GameObject* go;
  Rect screenRect;     // pixels, y up
  float pixelScale;    // screen pixels per local unit (vertical)
};

namespace detail {
void Place(const RectTransform& rt, const Rect& parentRect, Vector2 parentScale, Rect& out, Vector2& outScale);

template <class F>
void Visit(GameObject* go, const Rect& rect, Vector2 scale, float factor, F& f) {
  Node n{go, {rect.x * factor, rect.y * factor, rect.width * factor, rect.height * factor}, scale.y * factor};
  f(n);
  for (Transform* ch : go->transform()->children()) {
    GameObject* c = ch->gameObject();
    if (!c->activeInHierarchy()) continue;
    if (c->GetComponent<Canvas>()) continue;  // a nested canvas is drawn as a root of its own
    RectTransform* rt = c->GetComponent<RectTransform>();
    if (!rt) continue;  // not part of the layout
    Rect r;
    Vector2 s;
    Place(*rt, rect, scale, r, s);
    Visit(c, r, s, factor, f);
  }
}
}  // namespace detail

template <class F>
void ForEach(F&& f) {
  for (Canvas* c : Canvas::active()) {
    GameObject* go = c->gameObject();
    if (!go->activeInHierarchy() || !c->isActiveAndEnabled()) continue;
    RectTransform* rt = go->GetComponent<RectTransform>();
    if (!rt) continue;
    // The canvas itself (and a nested canvas) is laid out as any other rect.
    Canvas* owner = rt->parentRect() ? rt->parentRect()->canvas() : nullptr;
    float factor = owner ? owner->scaleFactor() : c->scaleFactor();
    detail::Visit(go, rt->canvasRect(), rt->lossyScale2D(), factor, f);
  }
}

}  // namespace engine::uiwalk
