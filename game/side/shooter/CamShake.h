#pragma once
// A short random jolt of the camera: set `shake` (about seconds x decreaseFactor) and it settles
// back on the remembered local position.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace gorsan {

class CamShake final : public engine::Behaviour {
  GORSAN_CLONEABLE(CamShake)
 public:
  engine::Transform* camTransform = nullptr;
  float shake = 0.0f;
  float shakeAmount = 0.4f;
  float decreaseFactor = 3.0f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Vector3 originalPos_{0};
};

}  // namespace gorsan
