/*
 * Keeps a value within its range and shows it through the anchors of the fill and handle rects.
 * Pointer presses and drags become a fraction of the track and moves along the slider's axis
 * become steps; both end in set_value, which cleans the value, updates the rects and notifies
 * listeners if it changed. Moves across the axis fall through to the base class's navigation.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

float Slider::Clean(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

// Updates the rects even when the value stays the same, unlike set_value.
void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  UpdateVisuals();
}

void Slider::set_value(float v) {
  float c = Clean(v);
  // Compares after cleaning: with whole numbers, going from 3 to 3.4 rounds back to 3 and notifies
  // no one.
  if (c == value_) return;
  value_ = c;
  UpdateVisuals();
  // Comes last so that listeners find the value and the rects already updated.
  onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // An empty range has no span to divide by, so it counts as 0.
  if (maxValue == minValue) return 0.0f;
  return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::set_normalizedValue(float t) { set_value(minValue + (maxValue - minValue) * Mathf::Clamp01(t)); }

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int a = horizontal ? 0 : 1;
  if (RectTransform* fill = fillRect.get()) {
    // Across the axis the fill keeps the full 0 to 1. Along it, a value of 0.3 spans 0 to 0.3, or
    // 0.7 to 1 when reversed.
    Vector2 mn{0, 0}, mx{1, 1};
    if (reversed) mn[a] = 1.0f - t;
    else mx[a] = t;
    fill->anchorMin = mn;
    fill->anchorMax = mx;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    // Both anchors meet at one point along the axis, so the handle's sizeDelta gives its length
    // there.
    mn[a] = mx[a] = reversed ? 1.0f - t : t;
    handle->anchorMin = mn;
    handle->anchorMax = mx;
  }
}

void Slider::SetFromPointer(Vector2 screenPos) {
  // The track is the parent of the handle, or else of the fill, because their anchors are
  // fractions of that rect; this object's own rect is the last resort.
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.get()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = fillRect.get()) area = f->parentRect();
  if (!area) area = gameObject()->GetComponent<RectTransform>();
  if (!area) return;
  Rect r = area->screenRect();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  // On a track 200 wide starting at x 100, a pointer at 150 gives 0.25. Positions past the ends
  // are clamped by set_normalizedValue.
  float t = horizontal ? (r.width > 0 ? (screenPos.x - r.x) / r.width : 0.0f)
                       : (r.height > 0 ? (screenPos.y - r.y) / r.height : 0.0f);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
  set_normalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnMove(MoveDirection dir) {
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  // A tenth of the range: 0 to 50 moves by 5.
  float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  // Reversed sliders have their low end at the right or top, so moving that way must lower the
  // value.
  float sign = (direction == Direction::RightToLeft || direction == Direction::TopToBottom) ? -1.0f : 1.0f;
  if (IsInteractable() && horizontal && (dir == MoveDirection::Left || dir == MoveDirection::Right)) {
    set_value(value_ + (dir == MoveDirection::Right ? step : -step) * sign);
    // The move is used up even at the end of the range, so holding a direction does not jump to a
    // neighbour.
    return;
  }
  if (IsInteractable() && !horizontal && (dir == MoveDirection::Up || dir == MoveDirection::Down)) {
    set_value(value_ + (dir == MoveDirection::Up ? step : -step) * sign);
    return;
  }
  Selectable::OnMove(dir);
}

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  if (auto* f = fillRect.get()) fillRect = map.Find(f);
  if (auto* h = handleRect.get()) handleRect = map.Find(h);
}

}  // namespace engine
