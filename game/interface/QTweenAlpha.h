#pragma once
// Fades the alpha of the object's image, raw image or text (and, with includeChildren, of every
// graphic below it).
#include <string>
#include <vector>

#include "game/interface/QTweener.h"

namespace engine {
class Graphic;
}

class QTweenAlpha : public QTweener {
  GORSAN_CLONEABLE(QTweenAlpha)
 public:
  QTweenAlpha() = default;
  QTweenAlpha(const QTweenAlpha& o) : QTweener(o), from(o.from), startAlpha(o.startAlpha), to(o.to),
      endAlpha(o.endAlpha), includeChildren(o.includeChildren), type(o.type), value(o.value) {}

  float from = 1.0f;
  float startAlpha = 0.0f;
  float to = 0.0f;
  float endAlpha = 0.0f;
  bool includeChildren = true;
  std::string type;
  float value = 1.0f;

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;

 private:
  std::vector<engine::Graphic*> scratch_;
};
