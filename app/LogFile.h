#pragma once
// The --log file: every line of the engine log, written and flushed as it is logged, so a crash
// keeps the log up to its last line.
#include <cstdio>
#include <string>

class LogFile {
 public:
  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // False (with the reason in `error`) when the file cannot be written.
  bool Open(const std::string& path, std::string& error);

 private:
  std::FILE* file_ = nullptr;
  int sink_ = 0;
};
