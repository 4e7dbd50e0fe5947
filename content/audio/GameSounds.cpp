/*
 * Turns a sound's resource path into an audio clip made by a recipe. RegisterGameSounds installs
 * MakeSoundClip as the loader; it cuts the path down to the bare recipe name and passes that to
 * MakeEffect or MakeMusic, which search their table, run the recipe and wrap the samples in a
 * clip. SoundResourcePath builds the paths that MakeSoundClip takes apart, so the two must change
 * together.
 */
#include "content/audio/GameSounds.h"

#include <string>

#include "content/audio/Recipes.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

namespace content {

namespace {

constexpr std::string_view kSfxSuffix = "_SFX";
constexpr std::string_view kMusicSuffix = "_MSC";

bool EndsWith(std::string_view s, std::string_view end) {
  // The size test comes first: with a shorter s the subtraction would wrap round and substr would
  // throw.
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}
bool StartsWith(std::string_view s, std::string_view start) { return s.substr(0, start.size()) == start; }

// Loudness by family, so an interface click never shouts over the guns.
float PeakFor(std::string_view name, bool loop) {
  // Loops are tested before the families, so Weapons/Aim gets 0.6 and not the 0.89 of the guns.
  if (loop) return 0.6f;
  if (StartsWith(name, "Interface/")) return 0.55f;
  if (StartsWith(name, "Weapons/") || StartsWith(name, "Effects/Explosion")) return 0.89f;
  return 0.75f;
}

std::shared_ptr<engine::AudioClip> MakeEffect(std::string_view name) {
  for (const SfxRecipe& r : SfxRecipes())
    if (r.name == name) {
      synth::Buffer b = r.make();
      // A loop keeps its edges, since a fade would leave a dip at the seam. Normalize comes last
      // so that the fade can't lower the peak it sets.
      if (!r.loop) synth::FadeEdges(b);
      synth::Normalize(b, PeakFor(name, r.loop));
      return engine::AudioClip::FromFloat(std::string(name) + std::string(kSfxSuffix), synth::kRate, 1, b);
    }
  return nullptr;
}

std::shared_ptr<engine::AudioClip> MakeMusic(std::string_view name) {
  for (const MusicRecipe& r : MusicRecipes())
    if (r.name == name)
      return engine::AudioClip::FromFloat(std::string(name) + std::string(kMusicSuffix), synth::kRate, 1, r.make());
  return nullptr;
}

}  // namespace

const std::vector<SoundEntry>& SoundCatalogue() {
  static const std::vector<SoundEntry> all = [] {
    std::vector<SoundEntry> v;
    for (const SfxRecipe& r : SfxRecipes()) v.push_back({r.name, SoundKind::Effect});
    for (const MusicRecipe& r : MusicRecipes()) v.push_back({r.name, SoundKind::Music});
    return v;
  }();
  return all;
}

std::string SoundResourcePath(const SoundEntry& e) {
  if (e.kind == SoundKind::Music) return "Audio/Music/" + std::string(e.name) + std::string(kMusicSuffix);
  return "Audio/SFX/" + std::string(e.name) + std::string(kSfxSuffix);
}

std::shared_ptr<engine::AudioClip> MakeSoundClip(const std::string& path) {
  std::string_view p = path;
  if (!StartsWith(p, "Audio/")) return nullptr;
  p.remove_prefix(6);
  // "SFX/" and "Music/" are the folders of the game's own sounds; without them the path is the
  // bundle form, which names the same sounds.
  if (EndsWith(p, kSfxSuffix)) {
    // Audio/SFX/Interface/Select_SFX is SFX/Interface/Select after this line and Interface/Select
    // after the next.
    p.remove_suffix(kSfxSuffix.size());
    if (StartsWith(p, "SFX/")) p.remove_prefix(4);
    return MakeEffect(p);
  }
  if (EndsWith(p, kMusicSuffix)) {
    p.remove_suffix(kMusicSuffix.size());
    if (StartsWith(p, "Music/")) p.remove_prefix(6);
    return MakeMusic(p);
  }
  return nullptr;
}

void RegisterGameSounds() { engine::Resources::SetLoader<engine::AudioClip>(MakeSoundClip); }

}  // namespace content
