/*
 * Reads, blends and writes back the position, rotation or scale of an object. SetValue reads the
 * object into value and fixes the two ends, ChangeValue blends between them for a factor, and
 * ObjectType writes value to the object. SetValue has to run before the first ChangeValue, or the
 * ends still hold their defaults.
 */
#include "game/interface/QTweenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gorsan {

using namespace engine;

Vector3 QTweenPosition::Read() const {
  if (RectTransform* rt = gameObject()->GetComponent<RectTransform>())
    return {rt->anchoredPosition.x, rt->anchoredPosition.y, transform()->localPosition().z};
  return transform()->position();
}

// With a base of (10, 0, 0) and to at (5, 0, 0) the run ends at (15, 0, 0); with relativeToObject
// off it ends at (5, 0, 0).
Vector3 QTweenPosition::Offset() const { return relativeToObject ? base_ : Vector3(0); }

void QTweenPosition::SetValue() {
  type = gameObject()->GetComponent<RectTransform>() ? "RectTransform" : "Transform";
  value = Read();
  // The base is taken once: the tween itself moves the object, and a second capture would add
  // the offset twice.
  if (!hasBase_) {
    base_ = value;
    hasBase_ = true;
  }
  SetEnds(from + Offset(), to + Offset());
}

void QTweenPosition::ChangeValue(float f) {
  value = Vec3::Lerp(startPosition, endPosition, Mathf::Clamp01(f));
  ObjectType();
}

void QTweenPosition::ObjectType() {
  if (RectTransform* rt = gameObject()->GetComponent<RectTransform>()) {
    // A UI object gets x and y; the blended z is not written.
    rt->anchoredPosition = {value.x, value.y};
    return;
  }
  transform()->set_position(value);
}

// value is already absolute, so it takes no offset; the other end still does.
void QTweenPosition::SetStartValue() { SetEnds(value, to + Offset()); }

void QTweenPosition::SetEndValue() { SetEnds(from + Offset(), value); }

void QTweenRotation::SetValue() {
  type = "Transform";
  value = transform()->eulerAngles();
  SetEnds(from, to);
}

void QTweenRotation::ChangeValue(float f) {
  // The angles blend as plain numbers: 350 to 10 runs down through 180, not across 0.
  value = Vec3::Lerp(startRotation, endRotation, Mathf::Clamp01(f));
  ObjectType();
}

void QTweenRotation::ObjectType() { transform()->set_eulerAngles(value); }

void QTweenScale::SetValue() {
  type = "Transform";
  value = transform()->localScale();
  SetEnds(from, to);
}

void QTweenScale::ChangeValue(float f) {
  value = Vec3::Lerp(startScale, endScale, Mathf::Clamp01(f));
  ObjectType();
}

void QTweenScale::ObjectType() { transform()->set_localScale(value); }

}  // namespace gorsan
