#pragma once
// Small value types shared by sources, the mix and the back ends.
#include "engine/math/Math.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear };

struct ListenerPose {
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 velocity{0.0f};
};

// How one source is heard: what a back end plays.
struct VoiceMix {
  float gain = 0.0f;            // before the listener's master volume
  float pitch = 1.0f;
  Vector3 direction{0, 0, 1};   // unit, in listener space (left-handed, Z forward)
  bool loop = false;
};

}  // namespace engine
