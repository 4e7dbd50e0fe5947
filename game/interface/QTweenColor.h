#pragma once
// Tints the red, green and blue of the object's graphic (and its children's); alpha is kept.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/interface/QTweener.h"

namespace engine {
class Graphic;
}

class QTweenColor : public QTweener {
  GORSAN_CLONEABLE(QTweenColor)
 public:
  QTweenColor() = default;
  QTweenColor(const QTweenColor& o) : QTweener(o), from(o.from), startColor(o.startColor), to(o.to),
      endColor(o.endColor), includeChildren(o.includeChildren), type(o.type), value(o.value) {}

  engine::Color from = engine::Color::White();
  engine::Color startColor = engine::Color::White();
  engine::Color to = engine::Color::White();
  engine::Color endColor = engine::Color::White();
  bool includeChildren = true;
  std::string type;
  engine::Color value = engine::Color::White();

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;

 private:
  std::vector<engine::Graphic*> scratch_;
};
