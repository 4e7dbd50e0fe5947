#pragma once
// Moves an object back and forth between its own starting pose and a target object's pose, with
// a wait (or a toggle) at each end, an easing curve per leg and an optional spin on the way.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace gorsan {

enum class MoverDetailsEasingType { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
enum class PlatformMoverState { WaitingAtStart = 0, WaitingAtDestination = 1, MovingTo = 2, MovingFrom = 3 };

struct PlatformMoverLocationDetails {
  bool toggleOnly = false;
  float waitTime = 1.0f;
  float timeToNextTargetTime = 1.0f;
  MoverDetailsEasingType easingToNextTarget = MoverDetailsEasingType::EaseInOut;
  engine::Vector3 positon{0};
  engine::Quaternion rotation{1, 0, 0, 0};
};

struct MoverDetailsSpin {
  bool isSpinToTarget = false;
  float spinRevolutions = 0.0f;
  engine::Vector3 spinAxis{0, 1, 0};
};

struct MoverDetails {
  bool isWaitFirstTime = false;
  bool isRandomStartPosition = false;
  PlatformMoverLocationDetails start;
  PlatformMoverLocationDetails target;
  MoverDetailsSpin spin;
};

// Keeps a set of details in the scene for a mover to take.
class MoverDetailsContainer final : public engine::Behaviour {
  GORSAN_CLONEABLE(MoverDetailsContainer)
 public:
  MoverDetails details;
};

namespace Easing {
float Linear(float t);
float ExpoEaseIn(float t);
float ExpoEaseInOut(float t);
}  // namespace Easing

class PlatformMover final : public engine::Behaviour {
  GORSAN_CLONEABLE(PlatformMover)
 public:
  engine::Transform* targetTransform = nullptr;
  MoverDetails details;
  PlatformMoverLocationDetails _previousDetails;
  PlatformMoverLocationDetails _nextDetails;
  bool _toggledThisFrame = false;
  float t = 0.0f;
  float r = 0.0f;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

  void Toggle() { _toggledThisFrame = true; }
  void ResetToggle() { _toggledThisFrame = false; }
  void Arrived(const PlatformMoverLocationDetails& aDetails, bool setSpin);
  void LockTransformAtDetails(const PlatformMoverLocationDetails& detail, bool setSpin);
  static float GetEasingFloat(MoverDetailsEasingType type, float aT);
  // The scene editor's reset: a body on the platform becomes kinematic and heavy.
  void Reset();

 private:
  engine::Sequence Move();
  engine::Sequence WaitAtEnd(const PlatformMoverLocationDetails& end);
  bool spinOn() const { return details.spin.isSpinToTarget; }
};

}  // namespace gorsan
