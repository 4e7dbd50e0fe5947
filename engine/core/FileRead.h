#pragma once
// Reads a whole file and says why it could not: a missing file is not the same as one that
// exists but cannot be read, and neither is a folder standing where the file should be.
#include <cstddef>
#include <string>

namespace engine {

struct FileRead {
  enum class Status { Ok, Missing, Unreadable, NotAFile, TooLarge };
  Status status = Status::Missing;
  std::string text;    // the contents when Ok
  std::string reason;  // for the others: "Permission denied", "is a folder", "is 50 MB (limit 16 MB)"

  bool ok() const { return status == Status::Ok; }
  // Exists in some form that we failed to read.
  bool exists() const { return status != Status::Missing; }
};

// `maxBytes` bounds what is read into memory (0: no bound).
FileRead ReadWholeFile(const std::string& path, size_t maxBytes = 0);

}  // namespace engine
