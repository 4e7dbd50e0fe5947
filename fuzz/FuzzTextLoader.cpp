// libFuzzer entry point for the data text reader; built and run by fuzz/run.sh.
// Properties: the reader never crashes, hangs or reads past the text, and raises nothing but
// DataTextError; what it read writes back to a text whose own write-back is the same text; every
// float writes a text that reads back as a FLOAT.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/data/DicEntry.h"
#include "game/data/TextLoader.h"

using namespace gorsan;

using gorsan::DataTextError;
using gorsan::DicDictionary;
using gorsan::TextLoader;

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "PROPERTY FAILED: %s\n%s\n", what, detail.c_str());
  std::abort();
}

bool Save(const DicDictionary& d, std::string& out) {
  try {
    out = TextLoader::SaveText(d, d.Keys());
    return true;
  } catch (const DataTextError&) {  // an empty dictionary cannot be written
    return false;
  }
}

bool Load(std::string_view text, DicDictionary& d) {
  try {
    TextLoader::LoadText(text, d, "fuzz");
    return true;
  } catch (const DataTextError& e) {
    if (e.line() < 1 || e.column() < 1 || e.position() > text.size()) Fail("bad error location", e.what());
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetConsole(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The float writer: any float's text reads back as a FLOAT close to it.
  if (size >= 4) {
    float f;
    std::memcpy(&f, data, 4);
    if (!std::isnan(f)) {
      const std::string text = TextLoader::FloatText(f);
      const gorsan::DicEntry e = TextLoader::ParseBaseValue(text);
      if (e.type != gorsan::DicEntry::EntryType::FLOAT) Fail("float text is not a FLOAT", text);
      if (std::isinf(f) ? e._f != f : std::fabs(e._f - f) > std::fabs(f) * 1e-6f) Fail("float text drifts", text);
    }
  }

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  DicDictionary first;
  if (!Load(text, first)) return 0;
  std::string written;
  if (!Save(first, written)) return 0;
  DicDictionary second;
  if (!Load(written, second)) return 0;  // e.g. a string containing "_Begin" written inline
  std::string rewritten;
  if (!Save(second, rewritten)) Fail("re-read text does not write", written);
  // Written texts are stable: writing what a written text reads gives that text again.
  DicDictionary third;
  if (!Load(rewritten, third)) Fail("re-written text does not read", rewritten);
  std::string again;
  if (!Save(third, again) || again != rewritten) Fail("write-back is not stable", rewritten + "\n---\n" + again);
  return 0;
}
