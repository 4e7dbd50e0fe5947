/*
 * Runs the clock of a tween and turns it into calls on the derived class. Enabling prepares the
 * ends and shows the start, Update moves tweenTimer and passes the curve's value to ChangeValue,
 * and playStyle decides what follows at either end. A negative tweenTimer is a delay still to run,
 * and reverse at -1 means running backwards.
 */
#include "game/interface/QTweener.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace gorsan {

using namespace engine;

void QTweener::OnEnable() {
  if (!resetAndPlayOnEnable) return;
  SetValue();
  playing = false;
  ChangeValue(0.0f);
  playing = true;
  tweenTimer = -startDelay;
}

void QTweener::Start() {
  SetValue();
  if (reverse != -1) {
    if (startDelay < 0.0f) startDelay = -startDelay;
    tweenTimer = -startDelay;
  }
}

void QTweener::Update() {
  // With ignoreTimescale off the tween stands still at a time scale below 1; it does not slow
  // down.
  if ((!ignoreTimescale && Time::timeScale < 1.0f) || !playing) return;
  float dt = std::min(Time::unscaledDeltaTime, kMaxStep);
  if (tweenTimer < 0.0f) {
    tweenTimer += dt;
    return;
  }
  if (duration == 0.0f) {
    // Shows the end at once. With the timer at 0 or more, the next check returns before the
    // division by duration.
    ChangeValue(reverse == -1 ? 0.0f : 1.0f);
  }
  if (tweenTimer >= duration) return;
  tweenTimer += reverse == -1 ? -dt : dt;
  ChangeValue(animationCurve.Evaluate(tweenTimer / duration));
  if (tweenTimer >= 0.0f && tweenTimer < duration) return;
  switch (playStyle) {
    case Style::Once:
      playing = false;
      tweenTimer = duration;
      set_enabled(false);
      break;
    case Style::Loop:
      // Just inside the end, because a timer at duration would stop at the early return above.
      tweenTimer = reverse == -1 ? duration - 0.01f : 0.0f;
      break;
    case Style::PingPong:
      reverse = reverse == -1 ? 1 : -1;
      // Past the end: run back from just inside it. Below 0 the timer stays negative and counts
      // up like a start delay before the forward run.
      if (tweenTimer >= duration) tweenTimer = duration - 0.01f;
      break;
  }
}

void QTweener::ResetToBegin() {
  playing = true;
  tweenTimer = 0.0f;
  reverse = 0;
  SetStartValue();
}

void QTweener::Play() {
  playing = true;
  SetStartValue();
}

void QTweener::PlayReverse() {
  playing = true;
  reverse = -1;
  tweenTimer = duration - 0.01f;
  SetEndValue();
}

void QTweener::PlayBack() {
  // PlayForward sets reverse to 0, so repeated calls alternate the direction.
  if (reverse != -1) PlayReverse();
  else PlayForward();
}

void QTweener::Sample(float factor) {
  playing = false;
  ChangeValue(factor);
}

}  // namespace gorsan
