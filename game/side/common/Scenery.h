#pragma once
// Moving backdrops: a texture that scrolls, and objects that drift and come round again.
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace gorsan {

class ScrollingTexture final : public engine::Behaviour {
  GORSAN_CLONEABLE(ScrollingTexture)
 public:
  engine::MaterialPtr material;
  engine::Vector2 speed{0.0f, -0.05f};  // texture repeats per second
  void Update() override;
};

// Drifts at `velocity` and jumps back by `wrapLength` once it passed `wrapAt` on `wrapAxis`
// (0 x, 1 y, 2 z) in the direction it drifts.
class DriftAndWrap final : public engine::Behaviour {
  GORSAN_CLONEABLE(DriftAndWrap)
 public:
  engine::Vector3 velocity{0, 0, -4};
  float wrapAt = -40.0f;
  float wrapLength = 80.0f;
  int wrapAxis = 2;
  void Update() override;
};

// A bright ball that swells and shrinks away: the flash of an explosion.
class FlashOut final : public engine::Behaviour {
  GORSAN_CLONEABLE(FlashOut)
 public:
  float size = 3.0f;
  float lifetime = 0.25f;
  void Update() override;

 private:
  float age_ = 0.0f;
};

}  // namespace gorsan
