#pragma once
// The two layer masks of the platform scenes: what the capsule is pushed out of, and what it can
// stand on.
#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"

namespace gorsan {

class LayersManager final : public engine::Behaviour {
  GORSAN_CLONEABLE(LayersManager)
 public:
  // Everything but the player and the ray-only layers, until a scene says otherwise.
  static constexpr int DefaultMask = ~(engine::Layers::Bit(engine::Layers::TempCast) |
                                       engine::Layers::Bit(engine::Layers::IgnoreRaycast) | engine::Layers::Bit(9));
  int collisionLayers = DefaultMask;
  int walkable = DefaultMask;
  static inline int colLayers = DefaultMask;
  static inline int walk = DefaultMask;

  void Awake() override {
    colLayers = collisionLayers;
    walk = walkable;
  }
  static void Reset() { colLayers = walk = DefaultMask; }
};

}  // namespace gorsan
