/*
 * Turns a named group of entries in the shared data into settings on an audio source. Find picks
 * the dictionary, falling back to "Default", and can return null; Apply walks a dictionary and
 * looks each key up in a table of typed setters. Apply takes its set by reference, so a null from
 * Find has to be handled before the two are chained.
 */
#include "game/services/SoundSets.h"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"

namespace gorsan {

using engine::AudioRolloffMode;
using engine::AudioSource;
using engine::Debug;

namespace {

using Type = DicEntry::EntryType;

// Apply checks the entry against this type before it calls the setter, so the setters read their
// value without testing it again.
struct KeyAction {
  Type type;
  std::function<void(AudioSource&, const DicEntry&, int&)> apply;
};

// Built once, on the first positional play.
const std::unordered_map<std::string_view, KeyAction>& Actions() {
  // The keys are views of string literals, which last as long as the program. Volume is scaled at
  // the moment it is applied: 0.5 with an sfxVolume of 0.8 gives 0.4, and a later change of
  // sfxVolume reaches the source only when a set is applied again.
  static const std::unordered_map<std::string_view, KeyAction> table = {
      {"Volume", {Type::FLOAT, [](AudioSource& s, const DicEntry& e, int&) { s.volume = e.f() * Data::sfxVolume; }}},
      {"Loop", {Type::INT, [](AudioSource&, const DicEntry& e, int& loop) { loop = e.i(); }}},
      {"Pitch", {Type::FLOAT, [](AudioSource& s, const DicEntry& e, int&) { s.pitch = e.f(); }}},
      {"DopplerLevel", {Type::FLOAT, [](AudioSource& s, const DicEntry& e, int&) { s.dopplerLevel = e.f(); }}},
      {"RolloffMode", {Type::STRING, [](AudioSource& s, const DicEntry& e, int&) {
                         // Any other name leaves the rolloff mode the source already had.
                         if (e.s() == "Linear") s.rolloffMode = AudioRolloffMode::Linear;
                         else if (e.s() == "Logarithmic") s.rolloffMode = AudioRolloffMode::Logarithmic;
                       }}},
      {"MinDistance", {Type::FLOAT, [](AudioSource& s, const DicEntry& e, int&) { s.minDistance = e.f(); }}},
      {"MaxDistance", {Type::FLOAT, [](AudioSource& s, const DicEntry& e, int&) { s.maxDistance = e.f(); }}},
      {"PanLevel", {Type::FLOAT, [](AudioSource& s, const DicEntry& e, int&) { s.spatialBlend = e.f(); }}},
      {"Spread", {Type::FLOAT, [](AudioSource& s, const DicEntry& e, int&) { s.spread = e.f(); }}},
  };
  return table;
}

const DicDictionary* SetsOfData() {
  if (!Data::Shared) return nullptr;
  const DicEntry* sets = Data::Shared->Get("SoundSet");
  // A missing entry and one of the wrong type both end as null, so Find needs a single test.
  if (!sets || !sets->Is(Type::DICT)) return nullptr;
  return &sets->d();
}

const DicDictionary* SetIn(const DicDictionary& sets, std::string_view name) {
  const DicEntry* e = sets.Get(name);
  return e && e->Is(Type::DICT) ? &e->d() : nullptr;
}

}  // namespace

const DicDictionary* SoundSets::Find(const std::string& aSet) {
  const DicDictionary* sets = SetsOfData();
  if (!sets) {
    Debug::LogError("[AudioManager] The shared data has no \"SoundSet\" dictionary; playing " + aSet +
                    " with the positional defaults.");
    return nullptr;
  }
  if (const DicDictionary* set = SetIn(*sets, aSet)) return set;
  if (GameData::soundDebug)
    Debug::LogWarning("There is not SoundSet for this sound : " + aSet + " Reverting to default so stuff gets played!");
  const DicDictionary* fallback = SetIn(*sets, "Default");
  if (!fallback)
    Debug::LogError("[AudioManager] The \"SoundSet\" dictionary has no \"Default\" set; playing " + aSet +
                    " with the positional defaults.");
  return fallback;
}

void SoundSets::Apply(const DicDictionary& aSet, const std::string& aSetName, AudioSource& aSource, int& aLoop) {
  const auto& actions = Actions();
  for (const auto& item : aSet) {
    auto it = actions.find(item.key);
    if (it == actions.end()) continue;  // other keys are not ours
    // A mismatch costs only this key: the source keeps its present value and the loop goes on with
    // the rest of the set.
    if (!item.value.Is(it->second.type)) {
      Debug::LogWarning("[AudioManager] Sound set " + aSetName + ": \"" + item.key + "\" should be " +
                        EntryTypeName(it->second.type) + ", is " + EntryTypeName(item.value.type) +
                        "; ignored.");
      continue;
    }
    it->second.apply(aSource, item.value, aLoop);
  }
}

}  // namespace gorsan
