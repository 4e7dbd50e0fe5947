#pragma once
// Blinks the object's graphic (and its children's) on and off on its own unscaled clock.
#include <string>
#include <vector>

#include "game/interface/QTweener.h"

namespace engine {
class Graphic;
}

class QTweenBlink : public QTweener {
  GORSAN_CLONEABLE(QTweenBlink)
 public:
  QTweenBlink() = default;
  QTweenBlink(const QTweenBlink& o) : QTweener(o), from(o.from), onTime(o.onTime), to(o.to),
      offTime(o.offTime), count(o.count), blinkTimes(o.blinkTimes),
      deactivateWhenDone(o.deactivateWhenDone), includeChildren(o.includeChildren), type(o.type),
      value(o.value) {}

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
  std::vector<engine::Graphic*> scratch_;
};
