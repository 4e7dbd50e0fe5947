#pragma once
// The player's progress: the saved keys of the globals, as one data text under "Save", in the
// progress file. The saved keys that are preferences (sound, quality, mouse) go as a text of
// their own under "Preferences", in the preferences file, so a lost or reset campaign keeps them.
// Loading never throws and never drops a good value for a bad one: each saved key is taken on its
// own, a missing or unfit one keeps the data text's value with a warning naming it, and the text as
// saved is kept beside the store whenever something was not taken as saved.
#include <string>
#include <string_view>

namespace gorsan {

class UserData {
 public:
  static constexpr const char* kKey = "Save";
  static constexpr const char* kPreferencesKey = "Preferences";
  // Whether a saved globals key is a preference rather than progress.
  static bool IsPreference(std::string_view name);
  static void Save();
  static void Load();
  static void Reset();
};

}  // namespace gorsan
