#pragma once
// Boats on the hub's water: buoyancy from how deep the hull sits, a propeller that drives only
// while it is under water, water drag and rudder torque. CityWater is the water they float on.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class Rigidbody;
}

namespace gorsan {

class CityWater final : public engine::Behaviour {
  GORSAN_CLONEABLE(CityWater)
 public:
  float waveFreq1 = 0.0f, waveXMotion1 = 0.08f, waveYMotion1 = 0.015f;
  float waveFreq2 = 1.3f, waveXMotion2 = 0.025f, waveYMotion2 = 0.1f;
  float waveFreq3 = 0.3f, waveXMotion3 = 0.125f, waveYMotion3 = 0.03f;
  int waterDragFactor = 8;
  void Start() override;
  // The highest point of the water's collider.
  float Top() const;
};

class Boat final : public engine::Behaviour {
  GORSAN_CLONEABLE(Boat)
 public:
  bool canControl = true;
  float mass = 3000.0f;
  float motorForce = 10000.0f;
  int rudderSensivity = 45;
  float angularDrag = 0.8f;
  float cogY = -0.5f;
  int volume = 9000;
  engine::Vector3 size{3, 3, 6};
  engine::Vector3 drag{6, 4, 0.2f};
  engine::Ref<CityWater> water;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;

  // How deep the hull sits, 0 (out of the water) .. 1 (under).
  float Submersion() const;

 private:
  engine::Rigidbody* body_ = nullptr;
};

}  // namespace gorsan
