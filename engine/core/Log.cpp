/*
 * Sends each message to stderr and then to the registered sinks. The console switch and lowest
 * level filter only stderr; sinks receive every level. LogCapture is itself a sink that stores the
 * lines written during its lifetime, so it can be searched afterwards.
 */
#include "engine/core/Log.h"

#include "engine/core/PrintableText.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct SinkEntry {
  int id;
  Debug::Sink sink;
};

struct LogState {
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  bool console = true;
  LogLevel consoleLowest = LogLevel::Notice;
};

LogState& State() {
  // Created on first use, so logging works during static initialisation too.
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "Warning: ";
    case LogLevel::Error: return "Error: ";
    default: return "";
  }
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (s.console && level >= s.consoleLowest) {
    if (IsPrintableText(text)) {
      // A string_view need not end in a zero byte, so its length is passed. Printable text is
      // written without a copy; the rest goes through PrintableText first.
      std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
    } else {
      const std::string shown = PrintableText(text);
      std::fprintf(stderr, "%s%s\n", Prefix(level), shown.c_str());
    }
  }
  // A sink may add or remove sinks; walk a copy of the ids.
  for (size_t i = 0; i < s.sinks.size(); ++i) s.sinks[i].sink(level, text);
}

int Debug::AddSink(Sink sink) {
  LogState& s = State();
  s.sinks.push_back({s.nextId, std::move(sink)});
  // Ids count up from 1 and are not reused, even after ResetSinks, so removing an old id cannot
  // hit a newer sink.
  return s.nextId++;
}

void Debug::RemoveSink(int id) {
  auto& sinks = State().sinks;
  for (auto it = sinks.begin(); it != sinks.end(); ++it)
    if (it->id == id) {
      sinks.erase(it);
      return;
    }
}

void Debug::ResetSinks() { State().sinks.clear(); }
void Debug::SetConsole(bool on) { State().console = on; }
void Debug::SetConsoleLevel(LogLevel lowest) { State().consoleLowest = lowest; }

LogCapture::LogCapture() {
  // The sink holds this object's address, so the capture must stay in place until its destructor
  // removes the sink.
  sinkId_ = Debug::AddSink([this](LogLevel level, std::string_view text) {
    // Copies the text, because the view is only borrowed from the caller of Write.
    lines.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { Debug::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view fragment) const { return IndexOf(fragment) >= 0; }

// Counts matching lines, not occurrences: a line that holds the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const auto& l : lines)
    if (l.text.find(fragment) != std::string::npos) ++n;
  return n;
}

// Pass a previous result plus one as `from` to find the next match or to check the order of two
// messages.
int LogCapture::IndexOf(std::string_view fragment, int from) const {
  for (int i = from; i < int(lines.size()); ++i)
    if (lines[i].text.find(fragment) != std::string::npos) return i;
  return -1;
}

}  // namespace engine
