/*
 * Interpolates an alpha and writes it to the graphics that type selects.
 */
#include "game/interface/QTweenAlpha.h"

#include "engine/math/Math.h"

namespace gorsan {

using namespace engine;

void QTweenAlpha::SetValue() {
  Graphic* g = tween_graphics::First(gameObject(), type);
  value = g ? g->color.a : 1.0f;
  SetEnds(from, to);
}

void QTweenAlpha::ChangeValue(float f) {
  // Progress and result are both clamped, so ends outside 0..1 still yield a valid alpha.
  value = Mathf::Clamp01(Mathf::Lerp(startAlpha, endAlpha, Mathf::Clamp01(f)));
  ObjectType();
}

void QTweenAlpha::ObjectType() {
  tween_graphics::Apply(gameObject(), type, includeChildren, scratch_,
                        [this](Graphic* g) { g->color.a = value; });
}

}  // namespace gorsan
