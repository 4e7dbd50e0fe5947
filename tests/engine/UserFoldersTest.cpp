/*
 * Checks the data, config and state folders against one table of environment settings. For each
 * folder a guard remembers its variable and HOME, every case sets both, and the result is compared
 * with a path built from the case and the folder's own default below the home.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/UserFolders.h"

namespace {

using engine::UserFolders;

// Puts an environment variable back as it was when the test ends.
class KeptVariable {
 public:
  explicit KeptVariable(const char* name) : name_(name) {
    // Copies the value, since later setenv calls may invalidate the pointer; if the variable is
    // unset, value_ stays empty.
    if (const char* v = std::getenv(name)) value_ = v;
  }
  // An empty optional removes the variable instead of setting it to "".
  ~KeptVariable() { value_ ? ::setenv(name_, value_->c_str(), 1) : ::unsetenv(name_); }
  void Set(const char* v) const { v ? ::setenv(name_, v, 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> value_;
};

TEST(UserFolders, EachFolderFollowsTheBaseDirectoryRules) {
  const struct passwd* pw = ::getpwuid(::getuid());
  ASSERT_TRUE(pw && pw->pw_dir);
  const std::string passwdHome = pw->pw_dir;
  struct Kind {
    const char* variable;
    const char* underHome;
    std::string (*folder)();
  };
  const Kind kinds[] = {
      {"XDG_DATA_HOME", "/.local/share/gorsan", &UserFolders::Data},
      {"XDG_CONFIG_HOME", "/.config/gorsan", &UserFolders::Config},
      {"XDG_STATE_HOME", "/.local/state/gorsan", &UserFolders::State},
  };
  struct Case {
    const char* xdg;   // nullptr: unset
    const char* home;
    std::string expected;  // "~" stands for the home the case expects
  };
  const Case cases[] = {
      {"/base/x", "/home/h", "/base/x/gorsan"},
      {"", "/home/h", "/home/h~"},             // empty counts as unset
      {nullptr, "/home/h", "/home/h~"},
      {"relative/x", "/home/h", "/home/h~"},   // relative is invalid
      {nullptr, nullptr, passwdHome + "~"},    // no HOME: the passwd entry's home
      {nullptr, "", passwdHome + "~"},
      {nullptr, "here", passwdHome + "~"},
      {"/base/x", nullptr, "/base/x/gorsan"},  // the variable needs no home
  };
  for (const Kind& k : kinds) {
    // Built anew for each kind, so its variables are restored before the next kind starts.
    KeptVariable xdg(k.variable), home("HOME");
    for (const Case& c : cases) {
      xdg.Set(c.xdg);
      home.Set(c.home);
      std::string expected = c.expected;
      // For the data folder "/home/h~" becomes "/home/h/.local/share/gorsan"; cases without the
      // mark name the full path already.
      if (size_t at = expected.find('~'); at != std::string::npos) expected.replace(at, 1, k.underHome);
      EXPECT_EQ(k.folder(), expected) << k.variable << "=" << (c.xdg ? c.xdg : "(unset)")
                                      << " HOME=" << (c.home ? c.home : "(unset)");
    }
  }
}

}  // namespace
