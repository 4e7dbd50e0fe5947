#pragma once
// The endless-road game's pieces: a lane-changing player, cars and scenery that scroll past and
// come round again at "Finish", and plain movers and turners.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace gorsan {

// D and A move the lane target by `spacing`; the object eases after it.
class Move final : public engine::Behaviour {
  GORSAN_CLONEABLE(Move)
 public:
  float speed = 1.5f;
  float spacing = 1.0f;
  engine::Vector3 pos{0};
  void Start() override;
  void Update() override;
};

class SimpleCarMove final : public engine::Behaviour {
  GORSAN_CLONEABLE(SimpleCarMove)
 public:
  float speed = 5.0f;
  bool goLeft = false, goRight = false;
  float posY = 0.0f, posZ = 0.0f;
  float startPos = -25.0f;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnTriggerEnter(engine::Collider* other) override;
};

class ForestMovement final : public engine::Behaviour {
  GORSAN_CLONEABLE(ForestMovement)
 public:
  float speed = 5.0f;
  bool goAhead = true, goLeft = false, goRight = false;
  float posY = 0.0f, posX = 0.0f;
  float startPos = 22.0f;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnTriggerEnter(engine::Collider* other) override;
};

class SmoothMove final : public engine::Behaviour {
  GORSAN_CLONEABLE(SmoothMove)
 public:
  float speed = 1.0f;
  bool goUp = false, goDown = false, goLeft = false, goRight = false, goForward = false, goBack = false;
  void Update() override;
};

class SmoothRotation final : public engine::Behaviour {
  GORSAN_CLONEABLE(SmoothRotation)
 public:
  float speed = 30.0f;
  bool rotUp = false, rotDown = false, rotLeft = false, rotRight = false, rotForward = false, rotBack = false;
  void FixedUpdate() override;
};

// The road game's camera: its own x and y, the player's z less `offset`.
class RoadGameCam final : public engine::Behaviour {
  GORSAN_CLONEABLE(RoadGameCam)
 public:
  engine::Transform* Player = nullptr;
  float offset = 8.0f;
  void Update() override;
};

// A show camera that drifts up or forward; Space takes it to `newPosition`.
class ShowCam final : public engine::Behaviour {
  GORSAN_CLONEABLE(ShowCam)
 public:
  float speed = 1.0f;
  bool goUp = false, goForward = false;
  engine::Vector3 newPosition{0};
  void Update() override;
};

}  // namespace gorsan
