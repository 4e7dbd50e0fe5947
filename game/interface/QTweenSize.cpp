/*
 * Blends the size of a UI object's rect and sets it axis by axis. In each tween SetValue reads the
 * present size and copies from and to into the run's ends, ChangeValue works out value, and
 * ObjectType applies it. An object with no RectTransform reads as zero size and is left untouched.
 */
#include "game/interface/QTweenSize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gorsan {

using namespace engine;

namespace {
RectTransform* RectOf(const Component* c) { return c->gameObject()->GetComponent<RectTransform>(); }
}  // namespace

void QTweenSize::SetValue() {
  RectTransform* rt = RectOf(this);
  type = rt ? "RectTransform" : "";
  value = rt ? rt->size() : Vector2(0);
  SetEnds(from, to);
}

void QTweenSize::ChangeValue(float f) {
  f = Mathf::Clamp01(f);
  // From 100 to 300 at f = 0.25 a side is 100 + 200 * 0.25 = 150.
  value = startSize + (endSize - startSize) * f;
  ObjectType();
}

void QTweenSize::ObjectType() {
  if (RectTransform* rt = RectOf(this)) {
    // Axis 0 is the width, axis 1 the height.
    rt->SetSizeWithCurrentAnchors(0, value.x);
    rt->SetSizeWithCurrentAnchors(1, value.y);
  }
}

void QTweenWidth::SetValue() {
  RectTransform* rt = RectOf(this);
  type = rt ? "RectTransform" : "";
  value = rt ? rt->size().x : 0.0f;
  SetEnds(from, to);
}

void QTweenWidth::ChangeValue(float f) {
  value = Mathf::Lerp(startWidth, endWidth, f);
  ObjectType();
}

void QTweenWidth::ObjectType() {
  if (RectTransform* rt = RectOf(this)) rt->SetSizeWithCurrentAnchors(0, value);
}

void QTweenHeight::SetValue() {
  RectTransform* rt = RectOf(this);
  type = rt ? "RectTransform" : "";
  value = rt ? rt->size().y : 0.0f;
  SetEnds(from, to);
}

void QTweenHeight::ChangeValue(float f) {
  value = Mathf::Lerp(startHeight, endHeight, f);
  ObjectType();
}

void QTweenHeight::ObjectType() {
  if (RectTransform* rt = RectOf(this)) rt->SetSizeWithCurrentAnchors(1, value);
}

}  // namespace gorsan
