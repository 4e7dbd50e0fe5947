/*
 * Runs an endless shuttle as a coroutine. OnEnable records both end poses, and Move then plays one
 * leg at a time, easing from _previousDetails to _nextDetails as t goes from 0 to 1. At each end
 * Arrived snaps to the exact pose, WaitAtEnd holds, and the two ends change places. OnDisable
 * stops the coroutine and puts the position back.
 */
#include "game/side/platform/PlatformMover.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace gorsan {

using namespace engine;

float Easing::Linear(float t) { return t; }
float Easing::ExpoEaseIn(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
// The halves meet at 0.5 when t is 0.5; t = 0.25 gives 2^-5 / 2, about 0.016. At t = 1 the curve
// reaches only about 0.9995, and the snap in LockTransformAtDetails closes that gap.
float Easing::ExpoEaseInOut(float t) {
  if (t <= 0.5f) return std::pow(2.0f, 10.0f * (2.0f * t - 1.0f)) / 2.0f;
  return 0.5f + (1.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f))) / 2.0f;
}

float PlatformMover::GetEasingFloat(MoverDetailsEasingType type, float aT) {
  switch (type) {
    case MoverDetailsEasingType::Linear: return Easing::Linear(aT);
    case MoverDetailsEasingType::EaseIn: return Easing::ExpoEaseIn(aT);
    // The ease-out leg has always used the in-out curve.
    case MoverDetailsEasingType::EaseOut: return Easing::ExpoEaseInOut(aT);
    case MoverDetailsEasingType::EaseInOut: return Easing::ExpoEaseInOut(aT);
  }
  return aT;
}

void PlatformMover::OnEnable() {
  if (!targetTransform) {
    Debug::LogError("No Target");
    return;
  }
  details.start.positon = transform()->position();
  details.start.rotation = transform()->rotation();
  details.target.positon = targetTransform->position();
  details.target.rotation = targetTransform->rotation();
  _previousDetails = details.start;
  _nextDetails = details.target;
  StartCoroutine(Move());
}

void PlatformMover::OnDisable() {
  if (!targetTransform) return;
  transform()->set_position(details.start.positon);
  StopAllCoroutines();
}

void PlatformMover::Reset() {
  if (auto* rb = gameObject()->GetComponent<Rigidbody>()) {
    rb->set_isKinematic(true);
    rb->set_mass(100.0f);
  }
}

void PlatformMover::Arrived(const PlatformMoverLocationDetails& aDetails, bool setSpin) {
  // Without this t would stay at 1 or more and Move would skip the next leg's loop.
  t = 0.0f;
  LockTransformAtDetails(aDetails, setSpin);
}

void PlatformMover::LockTransformAtDetails(const PlatformMoverLocationDetails& detail, bool setSpin) {
  transform()->SetPositionAndRotation(detail.positon, detail.rotation);
  if (setSpin && spinOn())
    transform()->Rotate(details.spin.spinAxis, details.spin.spinRevolutions * 360.0f, Transform::Space::Self);
}

Sequence PlatformMover::WaitAtEnd(const PlatformMoverLocationDetails& end) {
  // The flag stays set until ResetToggle, so a Toggle made during the leg ends this wait at once.
  if (end.toggleOnly) {
    while (!_toggledThisFrame) co_await NextFrame();
    ResetToggle();
  } else {
    co_await Wait(end.waitTime);
  }
}

Sequence PlatformMover::Move() {
  bool isMovingTo = true;
  if (details.start.toggleOnly) {
    while (!_toggledThisFrame) co_await NextFrame();
    ResetToggle();
  } else if (details.isWaitFirstTime) {
    co_await Wait(details.start.waitTime);
  }
  while (true) {
    while (t < 1.0f) {
      const float duration = _previousDetails.timeToNextTargetTime;
      // A 2 second leg at 0.02 seconds a frame adds 0.01 to t; a duration of zero or less finishes
      // the leg in one step instead of dividing by zero.
      t += duration > 0.0f ? Time::deltaTime / duration : 1.0f;
      const float e = GetEasingFloat(_previousDetails.easingToNextTarget, t);
      const Vector3 p = Vec3::Lerp(_previousDetails.positon, _nextDetails.positon, e);
      const Quaternion q = Quat::Lerp(_previousDetails.rotation, _nextDetails.rotation, e);
      transform()->SetPositionAndRotation(p, q);
      if (spinOn()) {
        // r is the whole angle so far, not a step, so the pose must be set afresh before each
        // Rotate or the spin would pile up.
        r = Mathf::Lerp(0.0f, details.spin.spinRevolutions * 360.0f, e);
        transform()->Rotate(details.spin.spinAxis, r, Transform::Space::Self);
      }
      co_await NextFrame();
    }
    Arrived(_nextDetails, isMovingTo);
    // WaitAtEnd holds a reference to _nextDetails, so the ends may change only after it has
    // finished.
    co_await Run(WaitAtEnd(_nextDetails));
    if (isMovingTo) {
      _previousDetails = details.target;
      _nextDetails = details.start;
    } else {
      _previousDetails = details.start;
      _nextDetails = details.target;
    }
    isMovingTo = !isMovingTo;
  }
}

void PlatformMover::OnCloned(const CloneMap& map) { targetTransform = map.Find(targetTransform); }

}  // namespace gorsan
