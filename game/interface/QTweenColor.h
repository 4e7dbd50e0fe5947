#pragma once
// Tints the red, green and blue of the object's graphic (and its children's); alpha is kept.
#include <string>

#include "engine/math/Math.h"
#include "game/interface/QTweenValue.h"
#include "game/interface/TweenGraphics.h"

namespace gorsan {

class QTweenColor : public QTweenValue<QTweenColor, engine::Color> {
  GORSAN_CLONEABLE(QTweenColor)
 public:
  engine::Color from = engine::Color::White();
  engine::Color startColor = engine::Color::White();
  engine::Color to = engine::Color::White();
  engine::Color endColor = engine::Color::White();
  bool includeChildren = true;
  std::string type;
  engine::Color value = engine::Color::White();
  static constexpr auto kStart = &QTweenColor::startColor, kEnd = &QTweenColor::endColor;

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;

 private:
  tween_graphics::Scratch scratch_;
};

}  // namespace gorsan
