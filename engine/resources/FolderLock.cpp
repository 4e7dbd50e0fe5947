/*
 * Takes and drops an flock on a file in a folder, without waiting. The open descriptor is the
 * lock, so fd_ is kept until Release.
 */
#include "engine/resources/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::Result FolderLock::Take(const std::string& folder, std::string& holder, std::string& error,
                                    const std::string& name) {
  // One object holds one lock: until Release, a further Take returns Held without looking at its
  // arguments.
  if (fd_ >= 0) return Result::Held;
  const std::string path = PathIn(folder, name);
  // Opened without truncating, as the file may hold another copy's id. O_CLOEXEC keeps programs
  // started from here from inheriting the descriptor and with it the lock.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return Result::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, because the calls below can change errno.
    const int err = errno;
    if (err == EWOULDBLOCK) {
      char buf[32] = {};
      ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
      holder.clear();
      // Stops at the first character that is no digit, so "4312\n" gives "4312".
      for (ssize_t i = 0; i < n && buf[i] >= '0' && buf[i] <= '9'; ++i) holder += buf[i];
      ::close(fd);
      return Result::HeldByOther;
    }
    ::close(fd);
    error = "cannot lock " + path + ": " + std::strerror(err);
    return Result::Failed;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size())) {
    // The lock holds without the id; a second copy just cannot name us.
  }
  fd_ = fd;
  return Result::Held;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing drops the flock
  fd_ = -1;
}

}  // namespace engine
