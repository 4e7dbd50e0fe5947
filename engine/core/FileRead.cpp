/*
 * Reads a regular file into memory and turns each failure into a status and a reason. Type and
 * size are checked on the open descriptor before any reading, so the file checked is the one read.
 * Text stays empty unless the status is Ok.
 */
#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Rounds up, so a file one byte over 16 MB shows as 17 MB and not as equal to its limit.
std::string Megabytes(long long bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }

}  // namespace

FileRead ReadWholeFile(const std::string& path, size_t maxBytes) {
  FileRead r;
  // O_NONBLOCK keeps the open from hanging on a pipe that has no writer; the type check below then
  // turns it away.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    r.status = errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::Unreadable;
    r.reason = std::strerror(errno);
    if (errno == ENOTDIR) r.status = FileRead::Status::NotAFile, r.reason = "a part of its path is not a folder";
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const bool folder = S_ISDIR(st.st_mode);
    ::close(fd);
    r.status = FileRead::Status::NotAFile;
    r.reason = folder ? "is a folder, not a file" : "is not a regular file";
    return r;
  }
  if (maxBytes && static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    r.status = FileRead::Status::TooLarge;
    r.reason = "is " + Megabytes(st.st_size) + ", more than the " + Megabytes(static_cast<long long>(maxBytes)) +
               " it may be";
    return r;
  }
  r.text.reserve(size_t(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      // A signal interrupted the read before any data came, so it is simply tried again.
      if (errno == EINTR) continue;
      r.status = FileRead::Status::Unreadable;
      r.reason = std::strerror(errno);
      r.text.clear();
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    r.text.append(buf, size_t(n));
    // The earlier size check held only for that moment, so the bound is tested again after each
    // chunk.
    if (maxBytes && r.text.size() > maxBytes) {  // grew while we read
      r.status = FileRead::Status::TooLarge;
      r.reason = "is more than the " + Megabytes(static_cast<long long>(maxBytes)) + " it may be";
      r.text.clear();
      ::close(fd);
      return r;
    }
  }
  ::close(fd);
  r.status = FileRead::Status::Ok;
  return r;
}

}  // namespace engine
