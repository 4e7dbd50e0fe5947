#include "game/interface/QTweenAlpha.h"

#include "engine/math/Math.h"
#include "game/interface/TweenGraphics.h"

using namespace engine;

void QTweenAlpha::SetValue() {
  Graphic* g = tween_graphics::First(gameObject(), type);
  value = g ? g->color.a : 1.0f;
  startAlpha = from;
  endAlpha = to;
}

void QTweenAlpha::ChangeValue(float f) {
  value = Mathf::Clamp01(Mathf::Lerp(startAlpha, endAlpha, Mathf::Clamp01(f)));
  ObjectType();
}

void QTweenAlpha::ObjectType() {
  if (Graphic* g = tween_graphics::OfType(gameObject(), type)) g->color.a = value;
  if (!includeChildren) return;
  tween_graphics::All(gameObject(), scratch_);
  for (Graphic* g : scratch_) g->color.a = value;
}

void QTweenAlpha::SetStartValue() {
  startAlpha = value;
  endAlpha = to;
}

void QTweenAlpha::SetEndValue() {
  startAlpha = from;
  endAlpha = value;
}
