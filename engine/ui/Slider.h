#pragma once
// A slider: a value between minValue and maxValue, set by dragging or by navigation, shown by
// stretching the fill rect and placing the handle rect.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider final : public Selectable {
  GORSAN_CLONEABLE(Slider)
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  void set_value(float v);                  // clamps, rounds, notifies on change
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void set_normalizedValue(float t);

  // Places the fill and handle for the current value (done when the value changes).
  void UpdateVisuals();

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnMove(MoveDirection dir) override;
  void OnCloned(const CloneMap& map) override;

 private:
  void SetFromPointer(Vector2 screenPos);
  float Clean(float v) const;
  float value_ = 0.0f;
};

}  // namespace engine
