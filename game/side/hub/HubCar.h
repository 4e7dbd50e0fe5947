#pragma once
// The hub's car physics and its keyboard driver: an arcade car that rolls on the ground it
// finds below, accelerates, brakes, steers with its speed and stops at walls. Both switch on and
// off with the car's activator.
#include "engine/core/Behaviour.h"

namespace gorsan {

class HubCarController final : public engine::Behaviour {
  GORSAN_CLONEABLE(HubCarController)
 public:
  float maxSpeed = 18.0f;
  float maxReverse = 6.0f;
  float acceleration = 9.0f;
  float braking = 18.0f;
  float rolling = 3.0f;  // slowing with no throttle
  float turnRate = 70.0f;  // degrees per second at full lock and speed
  float radius = 2.6f;   // from the centre to just past the bumper, for stopping at walls
  int obstacleMask = ~0;
  // Set by the driver (or an AI): throttle -1..1, steering -1..1.
  float throttle = 0.0f;
  float steering = 0.0f;
  float speed = 0.0f;  // along the car's forward, units per second

  void OnDisable() override;
  void FixedUpdate() override;
};

class HubCarKeyboardDriver final : public engine::Behaviour {
  GORSAN_CLONEABLE(HubCarKeyboardDriver)
 public:
  HubCarController* car = nullptr;
  void Start() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace gorsan
