/*
 * Sends engine log lines to a file through a sink registered with Debug. OpenRotated prepares the
 * folder and the older files, then hands over to Open, which truncates the file and adds the sink.
 */
#include "app/LogFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"

using namespace engine;
namespace fs = std::filesystem;

LogFile::~LogFile() {
  // The sink goes first: its lambda holds the raw FILE pointer and must not run after fclose.
  if (sink_) Debug::RemoveSink(sink_);
  if (file_) std::fclose(file_);
}

bool LogFile::OpenRotated(const std::string& path, std::string& error) {
  std::error_code ec;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) {
      error = "cannot make the log folder " + folder.string() + ": " + ec.message();
      return false;
    }
  }
  // Counts down so each name is vacated before the newer file takes it: .2 becomes .3, .1 becomes
  // .2, then the plain path becomes .1. Counting up would overwrite logs still to be moved.
  for (int i = kKeptLogs - 1; i >= 0; --i) {
    const std::string from = i == 0 ? path : path + "." + std::to_string(i);
    if (fs::exists(from, ec)) fs::rename(from, path + "." + std::to_string(i + 1), ec);
  }
  return Open(path, error);
}

bool LogFile::Open(const std::string& path, std::string& error) {
  path_ = path;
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
