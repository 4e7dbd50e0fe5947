#pragma once
// The hub's cameras: the chase camera of each car and boat, and the on-foot follow camera.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
}

namespace gorsan {

// Behind the car along its heading (turned round while reversing), higher and wider with speed.
class CarCam final : public engine::Behaviour {
  GORSAN_CLONEABLE(CarCam)
 public:
  engine::Transform* car = nullptr;
  float distance = 6.4f;
  float height = 1.4f;
  float rotationDamping = 3.0f;
  float heightDamping = 2.0f;
  float zoomRatio = 0.5f;
  float defaultFOV = 60.0f;
  engine::Vector3 rotationVector{0};
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  engine::Camera* camera_ = nullptr;
  engine::Vector3 lastCarPos_{0};
  bool placed_ = false;
};

// Behind and above its target, pulled in where a wall is in the way.
class CamFollow final : public engine::Behaviour {
  GORSAN_CLONEABLE(CamFollow)
 public:
  engine::Transform* target = nullptr;
  float camHeight = 2.0f;
  float camRadius = 6.0f;
  float targetHeight = 1.5f;
  float damp = 3.0f;
  float tempRadius = 6.0f;
  engine::Vector3 CamPosition{0};
  void LateUpdate() override;
};

// Keeps its horizontal offset from the target and eases after it.
class CameraFollow final : public engine::Behaviour {
  GORSAN_CLONEABLE(CameraFollow)
 public:
  engine::Transform* target = nullptr;
  float XOffset = 0.0f, ZOffset = 0.0f;
  void Start() override;
  void Update() override;
};

}  // namespace gorsan
