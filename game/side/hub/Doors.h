#pragma once
// Doors of the hub: E opens and closes a door the player (or, for the garage, a car) stands at;
// O opens the chest from anywhere. They swing 5 % of the way each frame.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace gorsan {

class Door : public engine::Behaviour {
 public:
  bool open = false;
  bool enter = false;  // the player was in range on the previous frame
  float playerRange = 2.5f;
  int playerLayer = 0;
  bool playerInRange = false;
  float openDegrees = 90.0f;
  float closeDegrees = 0.0f;
  void Update() override;

 protected:
  Door() = default;
  Door(const Door&) = default;
  virtual bool InRange();
  virtual engine::Vector3 Axis() const { return engine::Vec3::up; }
};

class LeftDoor final : public Door {
  GORSAN_CLONEABLE(LeftDoor)
};
class RightDoor final : public Door {
  GORSAN_CLONEABLE(RightDoor)
};

// Rolls up about its forward axis when a car is at it.
class GarageDoor final : public Door {
  GORSAN_CLONEABLE(GarageDoor)
 public:
  float carRange = 5.0f;
  int carLayer = 0;
  bool carInRange = false;

 protected:
  bool InRange() override;
  engine::Vector3 Axis() const override { return engine::Vec3::forward; }
};

class Chest final : public engine::Behaviour {
  GORSAN_CLONEABLE(Chest)
 public:
  bool open = false;
  float openDegrees = 90.0f;
  float closeDegrees = 0.0f;
  void Update() override;
};

}  // namespace gorsan
