#include "game/interface/QTweenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

Vector3 QTweenPosition::Read() const {
  if (RectTransform* rt = gameObject()->GetComponent<RectTransform>())
    return {rt->anchoredPosition.x, rt->anchoredPosition.y, transform()->localPosition().z};
  return transform()->position();
}

void QTweenPosition::SetValue() {
  type = gameObject()->GetComponent<RectTransform>() ? "RectTransform" : "Transform";
  value = Read();
  // The base is taken once: the tween itself moves the object, and a second capture would add
  // the offset twice.
  if (!hasBase_) {
    base_ = value;
    hasBase_ = true;
  }
  Vector3 offset = relativeToObject ? base_ : Vector3(0);
  startPosition = from + offset;
  endPosition = to + offset;
}

void QTweenPosition::ChangeValue(float f) {
  value = Vec3::Lerp(startPosition, endPosition, Mathf::Clamp01(f));
  ObjectType();
}

void QTweenPosition::ObjectType() {
  if (RectTransform* rt = gameObject()->GetComponent<RectTransform>()) {
    rt->anchoredPosition = {value.x, value.y};
    return;
  }
  transform()->set_position(value);
}

void QTweenPosition::SetStartValue() {
  startPosition = value;
  endPosition = to + (relativeToObject ? base_ : Vector3(0));
}

void QTweenPosition::SetEndValue() {
  startPosition = from + (relativeToObject ? base_ : Vector3(0));
  endPosition = value;
}

void QTweenRotation::SetValue() {
  type = "Transform";
  value = transform()->eulerAngles();
  startRotation = from;
  endRotation = to;
}

void QTweenRotation::ChangeValue(float f) {
  value = Vec3::Lerp(startRotation, endRotation, Mathf::Clamp01(f));
  ObjectType();
}

void QTweenRotation::ObjectType() { transform()->set_eulerAngles(value); }

void QTweenRotation::SetStartValue() {
  startRotation = value;
  endRotation = to;
}

void QTweenRotation::SetEndValue() {
  startRotation = from;
  endRotation = value;
}

void QTweenScale::SetValue() {
  type = "Transform";
  value = transform()->localScale();
  startScale = from;
  endScale = to;
}

void QTweenScale::ChangeValue(float f) {
  value = Vec3::Lerp(startScale, endScale, Mathf::Clamp01(f));
  ObjectType();
}

void QTweenScale::ObjectType() { transform()->set_localScale(value); }

void QTweenScale::SetStartValue() {
  startScale = value;
  endScale = to;
}

void QTweenScale::SetEndValue() {
  startScale = from;
  endScale = value;
}
