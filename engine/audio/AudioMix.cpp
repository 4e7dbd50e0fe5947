/*
 * Turns a source's settings and its place relative to the listener into gain, pitch and direction.
 * Distance drives the rolloff, and the velocities along the line between the two drive the Doppler
 * shift. The spatial blend scales all three effects, so at 0 the source keeps its plain volume and
 * pitch and is heard straight ahead.
 */
#include "engine/audio/AudioMix.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

float RolloffGain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance) {
  // The floor avoids division by zero, and raising maxDistance to at least minDistance keeps the
  // range from being inverted.
  minDistance = std::max(minDistance, 0.0001f);
  maxDistance = std::max(maxDistance, minDistance);
  if (distance <= minDistance) return 1.0f;
  if (mode == AudioRolloffMode::Linear) {
    if (distance >= maxDistance || maxDistance <= minDistance) return 0.0f;
    // With a range of 1 to 11, a distance of 6 gives 1 - 5 / 10 = 0.5.
    return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
  }
  // Inverse distance, held at its value at maxDistance beyond it.
  return minDistance / std::min(distance, maxDistance);
}

VoiceMix ComputeVoiceMix(const AudioSource& s, Vector3 sourcePosition, Vector3 sourceVelocity,
                         const ListenerPose& listener) {
  VoiceMix m;
  m.loop = s.loop;
  const float blend = Mathf::Clamp01(s.spatialBlend);
  Vector3 toSource = sourcePosition - listener.position;
  const float distance = glm::length(toSource);
  const float attenuation = RolloffGain(s.rolloffMode, distance, s.minDistance, s.maxDistance);
  m.gain = s.mute ? 0.0f : std::max(0.0f, s.volume) * Mathf::LerpUnclamped(1.0f, attenuation, blend);

  float pitch = std::max(0.0f, s.pitch);
  if (blend > 0.0f && distance > 1e-4f && s.dopplerLevel > 0.0f) {
    Vector3 u = toSource / distance;
    float k = s.dopplerLevel * blend;
    // The unit vector points from listener to source, so a positive value here means closing in,
    // while a positive source value means moving away.
    float listenerApproach = glm::dot(listener.velocity, u) * k;
    float sourceRecede = glm::dot(sourceVelocity, u) * k;
    // Keep both below the speed of sound so the factor stays finite.
    const float limit = kSpeedOfSound * 0.9f;
    listenerApproach = std::clamp(listenerApproach, -limit, limit);
    sourceRecede = std::clamp(sourceRecede, -limit, limit);
    // A source receding at 34.3 with full blend and Doppler level 1 gives 343 / 377.3, about 0.91
    // of its pitch.
    pitch *= (kSpeedOfSound + listenerApproach) / (kSpeedOfSound + sourceRecede);
  }
  m.pitch = std::clamp(pitch, 0.0f, 4.0f);

  // Direction in listener space; 2D sources and wide spreads pull it towards straight ahead.
  Vector3 dir{0, 0, 1};
  // The inverse rotation takes the world direction into the listener's own axes, where +Z is
  // ahead.
  if (distance > 1e-4f) dir = glm::inverse(listener.rotation) * (toSource / distance);
  float focus = blend * (1.0f - Mathf::Clamp01(s.spread / 360.0f));
  Vector3 blended = Vector3(0, 0, 1) * (1.0f - focus) + dir * focus;
  float len = glm::length(blended);
  // A source directly behind at focus 0.5 cancels out to zero length, which cannot be normalized,
  // so it falls back to straight ahead.
  m.direction = len > 1e-4f ? blended / len : Vector3(0, 0, 1);
  return m;
}

}  // namespace engine
