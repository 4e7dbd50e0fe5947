#pragma once
// What the tank and the mammoth tank share: the car's hover-ray drive model on tracks (never
// frozen, steering on the spot, no drift) and the track textures that scroll with the speed.
#include <string>

#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "game/data/GameLayers.h"
#include "game/vehicles/cars/HoverVehicle.h"
#include "game/vehicles/tanks/TankData.h"

namespace gorsan {

class TrackedVehicle : public HoverVehicle {
 public:
  TrackedVehicle()
      : HoverVehicle(engine::Layers::Bit(engine::Layers::Default) | engine::Layers::Bit(GameLayers::Destructibles)) {}

  // Below this (m/s) and with no input, the tracks hold the tank where it is.
  static constexpr float CreepSpeed = 0.4f;
  // Backwards faster than this (m/s), the steering is inverted as when reversing a car.
  static constexpr float ReverseSpeed = 0.5f;

  TankCarData carData;  // tracked vehicles never freeze
  engine::Ref<engine::GameObject> tankTrackLeft;
  engine::Ref<engine::GameObject> tankTrackRight;
  engine::MaterialPtr trackLeft;  // each track's own copy of the track material
  engine::MaterialPtr trackRight;
  float trackSpeedMultiplier = 0.0f;
  float trackSpeedMultiplier2 = 0.0f;

  void UpdateSpecific() override;
  void FixedUpdateSpecific() override;

  // The turret that the camera follows and the hero climbs out onto.
  virtual engine::GameObject* TurretObject() const = 0;
  virtual engine::AudioSource* DrivingSound() const = 0;
  virtual engine::AudioSource* AimingSound() const = 0;
  void SetDrivingSound(bool on);
  // A change of speed from outside the drive model (the AI's drive while it rests); the tracks do
  // not hold the tank still meanwhile.
  void Push(engine::Vector3 aVelocityChange);
  void SetAimingSound(bool on);

 protected:
  struct TrackLook {
    const char* leftSuffix;   // after the body's name
    const char* rightSuffix;
    const char* material;     // below "Vehicles/"
    float speedMultiplier;
    float turnMultiplier;
  };
  // The common set-up: drive record, body, colliders, tracks, wheels and centre of mass.
  void InitializeDrive(const TrackLook& aLook);
  // A looping 3-D sound on an object, created silent.
  static engine::AudioSource* SilentLoop(const std::string& aName, engine::GameObject* aObject);
  // "Effects/<name>_Prefab" snapped onto an anchor; the anchor itself when there is no effect.
  static engine::GameObject* MuzzleEffect(const std::string& aName, engine::GameObject* aAnchor);
  engine::GameObject* Part(const std::string& aPath) const;

 private:
  void InitializeTracks(const TrackLook& aLook);
  float wheelSpin_ = 0.0f;
  int pushedFrame_ = -10;
};

}  // namespace gorsan
