#pragma once
// A trigger volume in the city that starts a cinematic shot when the hero, or the vehicle he
// drives, enters it; it fires once.
#include <string>

#include "engine/core/Behaviour.h"

namespace gorsan {

class TriggerInterface : public engine::Behaviour {
  GORSAN_CLONEABLE(TriggerInterface)
 public:
  std::string triggerName;  // empty: the object's own name

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace gorsan
