/*
 * Blends three colour channels between the tween's ends and writes them to the selected graphics.
 */
#include "game/interface/QTweenColor.h"

namespace gorsan {

using namespace engine;

void QTweenColor::SetValue() {
  Graphic* g = tween_graphics::First(gameObject(), type);
  value = g ? g->color : Color::White();
  SetEnds(from, to);
}

void QTweenColor::ChangeValue(float f) {
  f = Mathf::Clamp01(f);
  value.r = Mathf::Lerp(startColor.r, endColor.r, f);
  value.g = Mathf::Lerp(startColor.g, endColor.g, f);
  value.b = Mathf::Lerp(startColor.b, endColor.b, f);
  ObjectType();
}

void QTweenColor::ObjectType() {
  // Channels are assigned singly because copying the whole colour would overwrite an alpha that
  // another tween is fading.
  tween_graphics::Apply(gameObject(), type, includeChildren, scratch_, [this](Graphic* g) {
    g->color.r = value.r;
    g->color.g = value.g;
    g->color.b = value.b;
  });
}

}  // namespace gorsan
