#pragma once
// The player's progress: the saved keys of the globals, as one data text under "Save".
// Loading never throws and never drops a good value for a bad one: each saved key is taken on its
// own, a missing or unfit one keeps the data text's value with a warning naming it, and the text as
// saved is kept beside the store whenever something was not taken as saved.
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
