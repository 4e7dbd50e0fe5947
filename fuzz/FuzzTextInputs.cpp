// libFuzzer entry point for the other texts the program reads from outside: language tables and
// input scripts; built and run by fuzz/run.sh. The first byte picks the reader.
// Properties: nothing crashes or throws; a table's keys are unique and hold no line break; a
// script that loads has only finite, bounded frame times, and each of its events writes a line
// that reads back to the same event.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/ScriptedInput.h"
#include "game/services/LanguageTable.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "PROPERTY FAILED: %s\n%s\n", what, detail.c_str());
  std::abort();
}

void ReadTable(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> table;
  gorsan::ParseLanguageTable(text, table);
  std::set<std::string> keys;
  for (const auto& [k, v] : table) {
    if (!keys.insert(k).second) Fail("a key twice", k);
    if (k.find('\n') != std::string::npos) Fail("a key with a line break", k);
  }
}

void ReadScript(std::string_view text) {
  engine::ScriptedInput script;
  std::string error;
  if (!script.LoadText(text, "fuzz.txt", &error)) {
    if (error.rfind("[ScriptedInput] fuzz.txt:", 0) != 0) Fail("an error without its place", error);
    return;
  }
  for (int f = 1; f <= script.recordedFrames(); ++f) {
    const float dt = script.DeltaForFrame(f, -1.0f);
    if (!std::isfinite(dt) || dt < 0.0f || dt > float(engine::ScriptedInput::kMaxFrameSeconds))
      Fail("a frame time out of bounds", std::to_string(dt));
  }
  std::vector<engine::InputEvent> events;
  script.TakeEvents(1 << 30, 1e300, events);
  for (const engine::InputEvent& e : events) {
    const std::string line = engine::FormatInputEvent(e);
    engine::InputEvent back;
    std::string why;
    if (!engine::ParseInputEvent(line, back, why)) Fail("an event line does not read back", line + ": " + why);
    if (engine::FormatInputEvent(back) != line) Fail("an event line changes on reading", line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetConsole(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0)
    ReadTable(text);
  else
    ReadScript(text);
  return 0;
}
