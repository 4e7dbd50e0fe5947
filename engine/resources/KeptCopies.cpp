/*
 * Stores text under a fresh name, or moves a file to one, without replacing what is there. Both
 * ways build a name from a cleaned stem and a unique suffix, then let the file system refuse it if
 * it is taken. A taken name leads to another try with a new suffix, up to kTries; other errors end
 * the call at once with a message.
 */
#include "engine/resources/KeptCopies.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

// Atomic, so threads that make names in the same millisecond still get different numbers.
std::atomic<unsigned> gCounter{0};
constexpr int kTries = 1000;

// write may take only part of the text, so the loop goes on from what was written. Success also
// needs fsync, which asks the system to put the data on the disk.
bool WriteAll(int fd, std::string_view text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      // A signal interrupted the call before it wrote anything; the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(n);
  }
  return ::fsync(fd) == 0;
}

// A stem may carry text from the file being kept (a save's version): only plain name characters
// pass, so it can never name a path outside the folder.
std::string SafeStem(std::string_view stem) {
  std::string out;
  for (char c : stem.substr(0, 64))
    out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.') && c != '\0' ? c : '_';
  // An empty stem becomes "_" and a leading dot gets one in front, so ".." turns into "_.." and
  // the file is not hidden.
  if (out.empty() || out[0] == '.') out.insert(out.begin(), '_');
  return out;
}

}  // namespace

std::string KeptCopies::UniqueSuffix() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  const int millis = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm {};
  ::localtime_r(&secs, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d.%03d-%u", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, millis, ++gCounter);
  return buf;
}

std::string KeptCopies::KeepText(const std::string& folder, std::string_view stem, std::string_view extension,
                                 std::string_view text, std::string& error) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::string path = folder + "/" + SafeStem(stem) + "-" + UniqueSuffix() + std::string(extension);
    // O_EXCL makes the check and the creation one step, so two processes cannot both get the same
    // name.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      error = "cannot write " + path + ": " + std::strerror(errno);
      return {};
    }
    const bool ok = WriteAll(fd, text);
    // Kept for the message, since close and unlink may change errno. The partly written file is
    // removed, so a returned path has the full text.
    const int err = errno;
    ::close(fd);
    if (!ok) {
      ::unlink(path.c_str());
      error = "cannot write " + path + ": " + std::strerror(err);
      return {};
    }
    return path;
  }
  error = "no free name for a copy in " + folder;
  return {};
}

std::string KeptCopies::MoveAside(const std::string& path, std::string_view stem, std::string& error) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // The new name begins with the old path, which keeps it in the same folder and so on one file
    // system, as link requires.
    std::string aside = path + "-" + SafeStem(stem) + "-" + UniqueSuffix();
    // link fails where a file of that name exists, where rename would replace it.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      ::unlink(path.c_str());
      return aside;
    }
    if (errno == EEXIST) continue;
    error = "cannot move " + path + " aside: " + std::strerror(errno);
    return {};
  }
  error = "no free name beside " + path;
  return {};
}

}  // namespace engine
