#pragma once
// The player's progress: the saved keys of the globals, as one data text under "Save".
#include <string>

namespace gorsan {

class UserData {
 public:
  static constexpr const char* kKey = "Save";
  static void Save();
  static void Load();
  static void Reset();
};

}  // namespace gorsan
