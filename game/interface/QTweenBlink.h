#pragma once
// Blinks the object's graphic (and its children's) on and off on its own unscaled clock.
#include <string>

#include "game/interface/QTweener.h"
#include "game/interface/TweenGraphics.h"

namespace gorsan {

class QTweenBlink : public QTweener {
  GORSAN_CLONEABLE(QTweenBlink)
 public:
  float from = 0.5f;   // seconds shown
  float onTime = 0.5f;
  float to = 0.75f;    // seconds hidden
  float offTime = 0.75f;
  int count = -1;      // toggles before the blink ends; -1 for ever
  int blinkTimes = -1;
  bool deactivateWhenDone = false;
  bool includeChildren = true;
  std::string type;
  bool value = true;   // shown

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;

 private:
  void Toggled(bool shown);
  tween_graphics::Scratch scratch_;
};

}  // namespace gorsan
