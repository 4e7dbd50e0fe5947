/*
 * Computes a push towards maxSpeed for each stick held, less a drag on every axis, and applies it
 * in the craft's own frame. Only the visible body leans; the root stays level, so the lean never
 * redirects the thrust.
 */
#include "game/vehicles/helicopters/RotorFlight.h"

#include <algorithm>

namespace gorsan {

using namespace engine;

Vector3 RotorFlight::Force(const FlightTuning& t, const FlightInput& in, Vector3 lv, float m) {
  const Vector3 a = t.accelerationMultiplier, d = t.dragMultiplier;
  const float V = t.maxSpeed;
  Vector3 f{0.0f};
  if (in.horAxis > 0.0f) f += Vec3::right * (a.x * (V - lv.x) * in.horAxis * m);
  // Both the bracket and the axis are negative here, so their product is a positive push to the
  // left.
  if (in.horAxis < 0.0f) f += Vec3::left * (a.x * (-V - lv.x) * in.horAxis * m);
  if (in.up) f += Vec3::up * (a.y * (V - lv.y) * m);
  if (in.down) f += Vec3::up * (a.y * (-V - lv.y) * m);
  if (in.verAxis > 0.0f) f += Vec3::forward * (a.z * (V - lv.z) * in.verAxis * m);
  if (in.verAxis < 0.0f) f += Vec3::back * (a.z * (-V - lv.z) * in.verAxis * m);
  // Drag holds the real top speed below maxSpeed: at full forward stick with the default tuning,
  // 1.4 * (50 - v) = 0.9 * v balances near 30.4.
  f += Vec3::left * (lv.x * d.x * m) + Vec3::down * (lv.y * d.y * m) + Vec3::back * (lv.z * d.z * m);
  return f;
}

Vector2 RotorFlight::Tilt(const FlightTuning& t, Vector3 lv) {
  const float V = t.maxSpeed > 0.0f ? t.maxSpeed : 1.0f;
  return {std::min(1.0f, lv.z / V) * t.maxPitchAngle, std::max(-1.0f, -lv.x / V) * t.maxRollAngle};
}

float RotorFlight::RotorPitch(const FlightTuning& t, Vector3 lv) {
  const float V = t.maxSpeed > 0.0f ? t.maxSpeed : 1.0f;
  // Idles at 0.6 and reaches the cap of 1 at 40% of maxSpeed, 20 out of 50.
  return std::min(1.0f, Vec3::Magnitude(lv) / V + 0.6f);
}

Vector3 RotorFlight::Apply(Rigidbody& aBody, Transform& aRoot, GameObject* aTiltedBody, const FlightTuning& t,
                           const FlightInput& in) {
  const Vector3 lv = aRoot.InverseTransformDirection(aBody.velocity());
  aBody.AddRelativeForce(Force(t, in, lv, aBody.mass()));
  if (aTiltedBody) {
    const Vector2 tilt = Tilt(t, lv);
    Transform* b = aTiltedBody->transform();
    b->set_localEulerAngles({tilt.x, b->localEulerAngles().y, tilt.y});
  }
  return lv;
}

}  // namespace gorsan
