#pragma once
// Developer cheats: typing the cheat text and Enter in the menu switches them on; from then on
// single keys (acting when released) grant medals, missions and cash in the menus, and change
// the running mission during play.
#include <string>

namespace gorsan {

class CheatManager {
 public:
  CheatManager() = default;
  // Per-frame step, driven by the level script.
  void Update();
  const std::string& typedText() const { return pCheatText; }

 private:
  void TypeCheatText();
  void EnableCheats();
  void MenuKeys();
  void GameKeys();
  std::string pCheatText;
};

}  // namespace gorsan
