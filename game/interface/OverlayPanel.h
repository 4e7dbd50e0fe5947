#pragma once
// The letterbox bars of cinematic shots: "BarsIn" slides them in, "BarsOut" slides them away.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace gorsan {

class OverlayPanel : public engine::Behaviour {
  GORSAN_CLONEABLE(OverlayPanel)
 public:
  engine::Ref<engine::GameObject> barsIn, barsInTop, barsInBottom;
  engine::Ref<engine::GameObject> barsOut, barsOutTop, barsOutBottom;

  void ActivateOverlay(const std::string& type);
};

}  // namespace gorsan
