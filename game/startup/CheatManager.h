#pragma once
// Developer cheats: typing the cheat text in the menu switches them on.
#include <string>

namespace gorsan {

class CheatManager {
 public:
  CheatManager() = default;
  // Per-frame step, driven by the level script.
  void Update();
  const std::string& typedText() const { return pCheatText; }

 private:
  void EnableCheats();
  std::string pCheatText;
};

}  // namespace gorsan
