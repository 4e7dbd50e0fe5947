#include "game/interface/QTweenBlink.h"

#include "engine/core/Time.h"

namespace gorsan {

using namespace engine;

void QTweenBlink::SetValue() {
  Graphic* g = tween_graphics::First(gameObject(), type);
  value = g ? g->enabled() : true;
  onTime = from;
  offTime = to;
  duration = from + to;
  blinkTimes = count;
}

void QTweenBlink::Toggled(bool shown) {
  value = shown;
  tweenTimer = 0.0f;  // the base run never reaches its end
  if (blinkTimes == 0) {
    Stop();
    value = !deactivateWhenDone;
  } else if (blinkTimes > 0) {
    --blinkTimes;
  }
}

void QTweenBlink::ChangeValue(float) {
  // Sampling (and the reset on enable) only writes the state; the clock runs while playing.
  if (playing) {
    float dt = Time::unscaledDeltaTime;
    if (value) {
      onTime -= dt;
      if (onTime <= 0.0f) {
        onTime = from;
        Toggled(false);
      }
    } else {
      offTime -= dt;
      if (offTime <= 0.0f) {
        offTime = to;
        Toggled(true);
      }
    }
  }
  ObjectType();
}

void QTweenBlink::ObjectType() {
  tween_graphics::Apply(gameObject(), type, includeChildren, scratch_,
                        [this](Graphic* g) { g->set_enabled(value); });
}

}  // namespace gorsan
