#pragma once
// Lists every pool made, in creation order, for inspection.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace gorsan {

class PoolData;

class PoolVisualizer final : public engine::Component {
  GORSAN_CLONEABLE(PoolVisualizer)
 public:
  PoolVisualizer() = default;
  PoolVisualizer(const PoolVisualizer& o) : Component(o), allPoolData(o.allPoolData) {}

  std::vector<std::shared_ptr<PoolData>> allPoolData;
};

}  // namespace gorsan
