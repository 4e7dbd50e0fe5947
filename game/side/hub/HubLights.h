#pragma once
// Lights of the hub: street lamps that come on at night, flickering signs, a turning sun, and
// the small switches of the hub (frame rate, cursor).
#include "engine/core/Behaviour.h"

namespace gorsan {

class CityManager;

class Streetlight final : public engine::Behaviour {
  GORSAN_CLONEABLE(Streetlight)
 public:
  CityManager* manager = nullptr;
  engine::GameObject* glow = nullptr;  // the lit lamp head, shown with the light
  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class LightFlicker final : public engine::Behaviour {
  GORSAN_CLONEABLE(LightFlicker)
 public:
  float timeOn = 0.8f;
  float timeOff = 0.1f;
  float changeTime = 0.0f;
  void Update() override;
};

class Sun final : public engine::Behaviour {
  GORSAN_CLONEABLE(Sun)
 public:
  float speed = 1.0f;
  bool rotate = false;
  void Update() override;
};

class Fps final : public engine::Behaviour {
  GORSAN_CLONEABLE(Fps)
 public:
  void Awake() override;
};

class HideCursor final : public engine::Behaviour {
  GORSAN_CLONEABLE(HideCursor)
 public:
  void Update() override;
};

}  // namespace gorsan
