#pragma once
// The log file: every line of the engine log, written and flushed as it is logged, so a crash
// keeps the log up to its last line.
#include <cstdio>
#include <string>

class LogFile {
 public:
  // Earlier runs' logs kept beside the default one: gorsan.log.1 (the last run) to .3.
  static constexpr int kKeptLogs = 3;

  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Writes `path` from its start. False (with the reason in `error`) when it cannot be written.
  bool Open(const std::string& path, std::string& error);
  // The default log: makes its folder, moves the earlier logs one place down (path.1, path.2,
  // ...; the oldest goes), then opens `path`.
  bool OpenRotated(const std::string& path, std::string& error);
  const std::string& path() const { return path_; }

 private:
  std::FILE* file_ = nullptr;
  int sink_ = 0;
  std::string path_;
};
