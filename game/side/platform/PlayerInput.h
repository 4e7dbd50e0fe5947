#pragma once
// What the platform players read from the devices, sampled once a frame.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace gorsan {

struct NimboPlayerInput {
  engine::Vector3 MoveInput{0};   // x horizontal, z vertical, each -1..1
  engine::Vector2 MouseInput{0};  // x turn in degrees this frame, y camera pitch change
  bool JumpInput = false;
};

// Where a machine reads its input from.
class PlayerInputSource : public engine::Behaviour {
 public:
  NimboPlayerInput Current;
  engine::Vector2 RightStickMultiplier{3.0f, -1.5f};
  void Start() override { Current = NimboPlayerInput{}; }
  void Update() override;

 protected:
  PlayerInputSource() = default;
  PlayerInputSource(const PlayerInputSource&) = default;
  virtual bool JumpThisFrame() const = 0;
};

// The first player's input: jump on the button's press.
class NimboPlayerInputController final : public PlayerInputSource {
  GORSAN_CLONEABLE(NimboPlayerInputController)
 protected:
  bool JumpThisFrame() const override;
};

// The platform package's input component: the same record, jump on the button's release.
class SuperPlayerInput final : public PlayerInputSource {
  GORSAN_CLONEABLE(SuperPlayerInput)
 protected:
  bool JumpThisFrame() const override;
};

// The right-stick look axes the platform players read, added to the input map once.
void EnsurePlatformAxes();

}  // namespace gorsan
