#pragma once
// Escape is read once per frame: the open panels get it first (backing out of a panel), and only
// what they leave may pause or unpause, so one press never does both.
#include <functional>

namespace gorsan {

class EscapeKey {
 public:
  // Set by the interface: true when a panel took this frame's Escape.
  static inline std::function<bool()> panels;

  // Hands a released Escape to the panels; runs once per frame whoever calls it first.
  static void Dispatch();
  // Escape was released this frame and no panel took it; true at most once per frame.
  static bool TakeForPause();
  static void Reset();

 private:
  static inline long long frame_ = -1;
  static inline bool free_ = false;
};

}  // namespace gorsan
