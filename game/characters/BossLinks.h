#pragma once
// Where a boss reaches the layers above it: the interface shows what it says. With the hook
// empty the line is only logged.
#include <functional>
#include <string>

namespace gorsan {

struct BossLinks {
  // A taunt line, already in the player's language, said by the boss of that type.
  static inline std::function<void(const std::string& type, const std::string& line)> say;

  static void Reset() { say = nullptr; }
};

}  // namespace gorsan
