/*
 * Builds each path from the environment on every call and creates nothing on disk. The variable's
 * folder wins; otherwise the path hangs under the home folder.
 */
#include "engine/core/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

// Relative values are invalid by the XDG rules, and would follow the current folder.
const char* AbsoluteVariable(const char* name) {
  const char* v = std::getenv(name);
  return (v && v[0] == '/') ? v : nullptr;
}

std::string GameFolder(const char* variable, const char* underHome) {
  if (const char* base = AbsoluteVariable(variable)) return std::string(base) + "/gorsan";
  std::string home = UserFolders::Home();
  // Without a home the result stays empty, rather than becoming a path at the file system root.
  return home.empty() ? std::string() : home + underHome + "/gorsan";
}

}  // namespace

std::string UserFolders::Home() {
  if (const char* h = AbsoluteVariable("HOME")) return h;
  struct passwd pw {};
  struct passwd* found = nullptr;
  char buf[4096];
  // A missing user entry also returns 0, but with found null, so both are tested. The folder name
  // points into buf and is copied into the returned string.
  if (::getpwuid_r(::getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir && found->pw_dir[0] == '/')
    return found->pw_dir;
  return "";
}

std::string UserFolders::Data() { return GameFolder("XDG_DATA_HOME", "/.local/share"); }
std::string UserFolders::Config() { return GameFolder("XDG_CONFIG_HOME", "/.config"); }
std::string UserFolders::State() { return GameFolder("XDG_STATE_HOME", "/.local/state"); }

}  // namespace engine
