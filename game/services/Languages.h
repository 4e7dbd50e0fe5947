#pragma once
#include <string>
#include <vector>

namespace gorsan {

// Picks the language once at start-up from the branding setting.
class Languages {
 public:
  static void Init();
  // Every language table the game ships, the player's choices in the settings.
  static const std::vector<std::string>& Tables();
};

}  // namespace gorsan
