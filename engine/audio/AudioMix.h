#pragma once
// How one source is heard from the listener: gain, pitch (with Doppler) and direction. Pure maths,
// shared by every back end so the null one reports what the device would play.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"

namespace engine {

inline constexpr float kSpeedOfSound = 343.0f;

// Distance attenuation alone, 0..1.
float RolloffGain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance);

VoiceMix ComputeVoiceMix(const AudioSource& source, Vector3 sourcePosition, Vector3 sourceVelocity,
                         const ListenerPose& listener);

}  // namespace engine
