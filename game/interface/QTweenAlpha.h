#pragma once
// Fades the alpha of the object's image, raw image or text (and, with includeChildren, of every
// graphic below it).
#include <string>

#include "game/interface/QTweenValue.h"
#include "game/interface/TweenGraphics.h"

namespace gorsan {

class QTweenAlpha : public QTweenValue<QTweenAlpha, float> {
  GORSAN_CLONEABLE(QTweenAlpha)
 public:
  float from = 1.0f;
  float startAlpha = 0.0f;
  float to = 0.0f;
  float endAlpha = 0.0f;
  bool includeChildren = true;
  std::string type;
  float value = 1.0f;
  static constexpr auto kStart = &QTweenAlpha::startAlpha, kEnd = &QTweenAlpha::endAlpha;

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;

 private:
  tween_graphics::Scratch scratch_;
};

}  // namespace gorsan
