#pragma once
// A script with a little per-frame work, defined apart from both loops that call it so neither
// can inline it.
#include <vector>

#include "engine/core/Behaviour.h"

class Spinner : public engine::Behaviour {
  GORSAN_CLONEABLE(Spinner)
 public:
  float angle = 0.0f;
  void Update() override;
};

// The hand-written loop: FixedUpdate, Update and LateUpdate over every script.
void CallPlainLoop(const std::vector<engine::Behaviour*>& items);
