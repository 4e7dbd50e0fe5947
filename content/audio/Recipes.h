#pragma once
// The recipe tables behind the game's sounds (internal to content/audio).
#include <string_view>
#include <vector>

#include "content/audio/Synth.h"

namespace content {

struct SfxRecipe {
  std::string_view name;  // "Interface/Select"
  bool loop;              // made to loop without a seam
  synth::Buffer (*make)();
};

struct MusicRecipe {
  std::string_view name;  // "MainTheme"
  synth::Buffer (*make)();
};

const std::vector<SfxRecipe>& SfxRecipes();
const std::vector<MusicRecipe>& MusicRecipes();

}  // namespace content
