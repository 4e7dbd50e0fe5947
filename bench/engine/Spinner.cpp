/*
 * Runs each phase over all scripts before the next, with Spinner's one addition as work.
 */
#include "bench/engine/Spinner.h"

void Spinner::Update() { angle += 1.0f; }

void CallPlainLoop(const std::vector<engine::Behaviour*>& items) {
  for (engine::Behaviour* b : items) b->FixedUpdate();
  for (engine::Behaviour* b : items) b->Update();
  for (engine::Behaviour* b : items) b->LateUpdate();
}
