#pragma once
// The one seeded random generator of the process (deterministic runs rely on it).
#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  static uint64_t Seed() { return seed_; }
  static float value();                       // [0, 1]
  static float Range(float minInclusive, float maxInclusive);
  static int Range(int minInclusive, int maxExclusive);  // max when max <= min
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Vector2 insideUnitCircle();
  static Quaternion rotation();
  static uint64_t NextBits();

 private:
  static inline uint64_t seed_ = 0x9E3779B97F4A7C15ull;
  static inline uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace engine
