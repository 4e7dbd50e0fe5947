#pragma once
// The game's sounds: every effect and music track by the name the game code plays it with, each
// made by a recipe on first load ("Audio/SFX/" + name + "_SFX", "Audio/Music/" + name + "_MSC").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

namespace content {

enum class SoundKind { Effect, Music };

struct SoundEntry {
  std::string_view name;  // as the game plays it: "Interface/Select", "MainTheme"
  SoundKind kind;
};

// Every sound the game ships.
const std::vector<SoundEntry>& SoundCatalogue();

// The resource path of a catalogue entry.
std::string SoundResourcePath(const SoundEntry& e);

// Makes the clip for a resource path ("Audio/SFX/Interface/Select_SFX", "Audio/Music/MainTheme_MSC",
// or the bundle form "Audio/Interface/Select_SFX"); none for a path without a recipe.
std::shared_ptr<engine::AudioClip> MakeSoundClip(const std::string& path);

// Registers MakeSoundClip as the resources' loader of audio clips.
void RegisterGameSounds();

}  // namespace content
