#include "app/LogFile.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"

using namespace engine;

LogFile::~LogFile() {
  if (sink_) Debug::RemoveSink(sink_);
  if (file_) std::fclose(file_);
}

bool LogFile::Open(const std::string& path, std::string& error) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    error = "cannot write the log " + path + ": " + std::strerror(errno);
    return false;
  }
  std::FILE* f = file_;
  sink_ = Debug::AddSink([f](LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "Error: " : level == LogLevel::Warning ? "Warning: " : "";
    if (IsPrintableText(text)) {
      std::fprintf(f, "%s%.*s\n", prefix, int(text.size()), text.data());
    } else {
      const std::string shown = PrintableText(text);
      std::fprintf(f, "%s%s\n", prefix, shown.c_str());
    }
    // Each line reaches the file now: a crash must not take the log with it.
    std::fflush(f);
  });
  return true;
}
