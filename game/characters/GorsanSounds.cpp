/*
 * Turns a sound name into a clip that can be played and hands it to the audio manager, if there is
 * one. Play sends its name through Resolve, which keeps a name that has a clip and otherwise asks
 * StandIn for a replacement. Answers are kept for the rest of the run, so the loader is asked once
 * per name. PickVariant stands apart: callers use it beforehand to turn a numbered pattern into
 * one random name.
 */
#include "game/characters/GorsanSounds.h"

#include <array>
#include <cctype>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "game/services/AudioManager.h"
#include "game/data/Loader.h"
#include "game/data/Scripts.h"

namespace gorsan {

namespace GorsanSounds {

namespace {

bool HasClip(const std::string& aName) { return Loader::LoadAudio("SFX/" + aName + "_SFX") != nullptr; }

// The stand-in for a name without a clip of its own: by its base (digits dropped).
std::string StandIn(const std::string& aName) {
  // "GorsanHit3" splits into the base "GorsanHit" and the digits "3", so one table row serves all
  // numbered variants.
  std::string base = aName;
  std::string digits;
  while (!base.empty() && std::isdigit(static_cast<unsigned char>(base.back()))) {
    digits.insert(digits.begin(), base.back());
    base.pop_back();
  }
  static const std::unordered_map<std::string, std::string> standIns = {
      {"Characters/Gorsan/GorsanSwitchWeapon", "Interface/Equip"},
      {"Characters/Gorsan/GorsanJump", "Characters/Gorsan/Jump"},
      {"Characters/Gorsan/GorsanLand", "Characters/Gorsan/Land"},
      {"Characters/Gorsan/GorsanHit", "Characters/Gorsan/Hurt"},
      {"Characters/Gorsan/GorsanDeath", "Characters/Gorsan/Death"},
      {"Characters/Gorsan/GorsanFootstep", "Characters/Gorsan/Footstep"},
  };
  auto it = standIns.find(base);
  // Without a table row the name goes back whole, digits included, even though it has no clip.
  if (it == standIns.end()) return aName;
  // Footsteps keep their number (three clips of their own), the others have one clip.
  if (it->second == "Characters/Gorsan/Footstep") return it->second + (digits.empty() ? "1" : digits);
  return it->second;
}

}  // namespace

std::string Resolve(const std::string& aName) {
  static std::unordered_map<std::string, std::string> cache;
  auto it = cache.find(aName);
  if (it != cache.end()) return it->second;
  std::string resolved = HasClip(aName) ? aName : StandIn(aName);
  cache.emplace(aName, resolved);
  return resolved;
}

void Play(const std::string& aName) {
  if (AudioManager* audio = Scripts::audioManager.get()) audio->PlaySFX(Resolve(aName), 1.0f);
}

std::string PickVariant(const std::string& aName) {
  const size_t bar = aName.rfind('_');
  // A name without an underscore, or with nothing after it, is no pattern.
  if (bar == std::string::npos || bar + 1 >= aName.size()) return aName;
  int n = 0;
  for (size_t i = bar + 1; i < aName.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(aName[i]))) return aName;
    n = n * 10 + (aName[i] - '0');
  }
  return aName.substr(0, bar) + std::to_string(engine::Random::Range(1, n));
}

}  // namespace GorsanSounds

}  // namespace gorsan
