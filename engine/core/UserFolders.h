#pragma once
// The player's own folders for the game, by the XDG base-directory rules: preferences in the
// config folder, progress in the data folder, the log in the state folder. A variable that is
// unset, empty or relative counts as unset; the home folder is HOME, or the passwd entry's when
// HOME is unset. Each is empty when there is no home folder at all.
#include <string>

namespace engine {

struct UserFolders {
  static std::string Home();
  static std::string Data();    // $XDG_DATA_HOME/gorsan, else ~/.local/share/gorsan
  static std::string Config();  // $XDG_CONFIG_HOME/gorsan, else ~/.config/gorsan
  static std::string State();   // $XDG_STATE_HOME/gorsan, else ~/.local/state/gorsan
};

}  // namespace engine
