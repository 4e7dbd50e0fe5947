#pragma once
// The data texts the game ships: "Globals" and every part of the shared text ("Shared/..."),
// each named by its file so a reader error says where it was.
#include <vector>

#include "game/data/Data.h"

namespace gorsan {

class GameDataTexts {
 public:
  // A missing text is a DataTextError naming the file that was looked for.
  static Data::NamedText Globals();
  static std::vector<Data::NamedText> SharedParts();
  // Parses them into the statics (Data::Initialize).
  static void Load();
  // Loads them unless already loaded (scenes started on their own); false, logged, on failure.
  static bool EnsureLoaded();
};

}  // namespace gorsan
