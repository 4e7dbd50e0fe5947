#include "game/interface/QTweenColor.h"

#include "game/interface/TweenGraphics.h"

using namespace engine;

namespace {
void SetRgb(Graphic* g, const Color& c) {
  g->color.r = c.r;
  g->color.g = c.g;
  g->color.b = c.b;
}
}  // namespace

void QTweenColor::SetValue() {
  Graphic* g = tween_graphics::First(gameObject(), type);
  value = g ? g->color : Color::White();
  startColor = from;
  endColor = to;
}

void QTweenColor::ChangeValue(float f) {
  f = Mathf::Clamp01(f);
  value.r = Mathf::Lerp(startColor.r, endColor.r, f);
  value.g = Mathf::Lerp(startColor.g, endColor.g, f);
  value.b = Mathf::Lerp(startColor.b, endColor.b, f);
  ObjectType();
}

void QTweenColor::ObjectType() {
  if (Graphic* g = tween_graphics::OfType(gameObject(), type)) SetRgb(g, value);
  if (!includeChildren) return;
  tween_graphics::All(gameObject(), scratch_);
  for (Graphic* g : scratch_) SetRgb(g, value);
}

void QTweenColor::SetStartValue() {
  startColor = value;
  endColor = to;
}

void QTweenColor::SetEndValue() {
  startColor = from;
  endColor = value;
}
