#pragma once
// A curve of keys with tangents (cubic Hermite between keys, clamped outside them), mapping a
// tween's progress to its interpolation factor.
#include <cstddef>
#include <vector>

namespace gorsan {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  // The default: a straight line from (0, 0) to (1, 1).
  AnimationCurve() : keys{{0, 0, 0, 1}, {1, 1, 1, 0}} {}
  explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float t) const;
  std::vector<Keyframe> keys;
};

}  // namespace gorsan
