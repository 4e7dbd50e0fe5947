#pragma once
// A debugging aid for runs that should play alike and do not: one line per frame with a hash of
// every active object's place and the clock's scale, so two traces show the first frame where
// the runs part. From a chosen frame on it also lists every object, to see which one moved first.
#include <cstdio>
#include <string>

namespace engine {
class World;
}

class StateTrace {
 public:
  StateTrace() = default;
  ~StateTrace();
  StateTrace(const StateTrace&) = delete;
  StateTrace& operator=(const StateTrace&) = delete;

  // `spec` is FILE or FILE:FRAME (objects listed from FRAME on). False when FILE cannot be written.
  bool Open(const std::string& spec, std::string& error);
  void Frame(const engine::World& world, int frame);

 private:
  std::FILE* file_ = nullptr;
  int listFrom_ = -1;
};
