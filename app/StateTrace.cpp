/*
 * Reduces each frame to a hash of the active objects' positions and rotations plus the time scale,
 * so traces of two runs can be compared line by line. Open picks the file and the optional listing
 * frame; until it succeeds, Frame writes nothing.
 */
#include "app/StateTrace.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// FNV-1a over the raw bytes: a float that differs in its last bit must change the hash.
void Mix(uint64_t& h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
}

}  // namespace

StateTrace::~StateTrace() {
  if (file_) std::fclose(file_);
}

bool StateTrace::Open(const std::string& spec, std::string& error) {
  std::string path = spec;
  // Only a whole integer after the last colon counts as a frame: "trace.txt:120" lists from 120,
  // while "trace:12x" stays a file name in full.
  if (size_t colon = spec.rfind(':'); colon != std::string::npos && colon + 1 < spec.size()) {
    int from = 0;
    const char* first = spec.data() + colon + 1;
    const char* last = spec.data() + spec.size();
    if (auto r = std::from_chars(first, last, from); r.ec == std::errc() && r.ptr == last) {
      path = spec.substr(0, colon);
      listFrom_ = from;
    }
  }
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) error = "cannot write the state trace " + path + ": " + std::strerror(errno);
  return file_ != nullptr;
}

void StateTrace::Frame(const engine::World& world, int frame) {
  if (!file_) return;
  uint64_t h = 1469598103934665603ull;
  const bool list = listFrom_ >= 0 && frame >= listFrom_;
  int active = 0;
  // The hash depends on the order of the objects, so the same places visited in another order give
  // another value.
  for (const auto& o : world.objects()) {
    if (!o->activeInHierarchy()) continue;
    ++active;
    const engine::Vector3 p = o->transform()->position();
    const engine::Quaternion q = o->transform()->rotation();
    Mix(h, &p, sizeof p);
    Mix(h, &q, sizeof q);
    // Nine significant digits are enough to tell any two floats apart.
    if (list) std::fprintf(file_, "  %s %.9g %.9g %.9g\n", o->name.c_str(), p.x, p.y, p.z);
  }
  Mix(h, &engine::Time::timeScale, sizeof(float));
  std::fprintf(file_, "%d %d %.9g %016llx\n", frame, active, engine::Time::timeScale, (unsigned long long)h);
}
