#pragma once
// Named acoustic settings of positional sounds, from the shared "SoundSet" dictionary.
#include <string>

#include "engine/audio/AudioSource.h"
#include "game/data/DicEntry.h"

namespace gorsan {

class SoundSets {
 public:
  // The set of that name, else "Default" (with the warning when sound debugging is on); none
  // when the data has neither (logged as an error of the data).
  static const DicDictionary* Find(const std::string& aSet);
  // Applies the recognised keys in their stored order; "Loop" replaces aLoop.
  static void Apply(const DicDictionary& aSet, const std::string& aSetName, engine::AudioSource& aSource,
                    int& aLoop);
};

}  // namespace gorsan
