#pragma once
// The sky camera: sits at a fixed point inside the sky dome and turns with the game camera, so
// the dome never comes closer however far the player travels.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace gorsan {

class SkyboxCameraScript : public engine::Behaviour {
  GORSAN_CLONEABLE(SkyboxCameraScript)
 public:
  float verticalOffset = 0.0f;
  engine::Ref<engine::Camera> skyboxCamera;
  engine::Ref<engine::Camera> parentCamera;

  // (Re)binds to the active game camera.
  void GetCamera();

  void Start() override;
  void LateUpdate() override;
};

}  // namespace gorsan
