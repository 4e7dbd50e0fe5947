#pragma once
// Where a font file is found: GORSAN_FONT_DIR when set, the game's own data (Fonts/), then the
// places fontconfig looks by default (the user's font folders, then the system's), so the game
// runs on any distribution that has the font installed and from any install prefix.
#include <string>
#include <vector>

namespace engine {

struct FontFiles {
  // The folders tried, in order, before a search below the system font folders.
  static std::vector<std::string> Folders();
  // The path of `fileName`; empty (with the places tried in `tried`) when it is nowhere.
  static std::string Find(const std::string& fileName, std::string& tried);
};

}  // namespace engine
