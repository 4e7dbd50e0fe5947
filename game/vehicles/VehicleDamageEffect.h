#pragma once
// Smoke from a badly damaged vehicle, then fire that burns it down one point a second.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace gorsan {

class Vehicle;
struct VehicleData;

class VehicleDamageEffect final : public engine::Behaviour {
  GORSAN_CLONEABLE(VehicleDamageEffect)
 public:
  engine::Ref<Vehicle> vehicle;
  engine::Ref<engine::GameObject> referenceObject;
  engine::Ref<engine::GameObject> smoke;
  engine::Ref<engine::GameObject> fire;
  bool onFire = false;
  float damagePerSecondWhenOnFire = 1.0f;
  float damageTimer = 1.0f;
  engine::Ref<engine::AudioSource> fireAudio;

  // Health at or below which the smoke turns to fire.
  static constexpr float FireHealth = 5.0f;

  void Initialize(Vehicle* aVehicle);
  void AddSmokeOrFire(const std::string& aType);
  void Update() override;
  void Destroy();

  // An object template by path whatever the case of its "_prefab" suffix.
  static engine::GameObject* LoadTemplate(const std::string& aPath);

 private:
  engine::GameObject* Attach(const std::string& aPath);
};

}  // namespace gorsan
