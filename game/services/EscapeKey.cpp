/*
 * Offers a released Escape to the panels callback once per frame and parks the outcome in free_,
 * which TakeForPause reads and clears.
 */
#include "game/services/EscapeKey.h"

#include "engine/input/Input.h"

namespace gorsan {

void EscapeKey::Dispatch() {
  if (frame_ == engine::Input::frame()) return;
  // Stored before panels runs, so a nested Dispatch in the same frame returns at once.
  frame_ = engine::Input::frame();
  free_ = false;
  if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
  free_ = !(panels && panels());
}

bool EscapeKey::TakeForPause() {
  Dispatch();
  bool free = free_;
  free_ = false;
  return free;
}

void EscapeKey::Reset() {
  panels = nullptr;
  frame_ = -1;
  free_ = false;
}

}  // namespace gorsan
