/*
 * Each draw, whatever its shape, advances one shared state through NextBits, so the same seed and
 * the same order of calls give the same results. An extra draw anywhere shifts all later ones.
 */
#include "engine/core/Random.h"

namespace engine {

void Random::InitState(uint64_t seed) {
  seed_ = seed;
  state_ = seed ^ 0x9E3779B97F4A7C15ull;
}

// splitmix64: tiny, fast and the same on every platform.
uint64_t Random::NextBits() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly; dividing by 2^24 - 1 makes 1 reachable.
float Random::value() { return float(NextBits() >> 40) / float((1u << 24) - 1); }

float Random::Range(float lo, float hi) { return lo + (hi - lo) * value(); }

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  return lo + int(NextBits() % uint64_t(hi - lo));
}

Vector3 Random::onUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float a = Range(0.0f, 2.0f * Mathf::PI);
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// The cube root spreads points evenly by volume instead of crowding the centre.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 Random::insideUnitCircle() {
  float a = Range(0.0f, 2.0f * Mathf::PI);
  float r = std::sqrt(value());
  return {r * std::cos(a), r * std::sin(a)};
}

Quaternion Random::rotation() {
  return Quat::Euler(Range(0.f, 360.f), Range(0.f, 360.f), Range(0.f, 360.f));
}

}  // namespace engine
