#pragma once
// Runs the sandbox: sets the managers up the way a mission would, builds the hero at
// "GorsanSpawn" with his whole arsenal and the jetpack, steps the sound service, and offers a
// few keys for what pick-ups would otherwise bring (see docs/controls.md).
#include "engine/core/Behaviour.h"

namespace content {

class SandboxDirector final : public engine::Behaviour {
  GORSAN_CLONEABLE(SandboxDirector)
 public:
  SandboxDirector() = default;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace content
