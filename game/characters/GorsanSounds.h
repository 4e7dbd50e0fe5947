#pragma once
// The hero's own sounds. Each is played by its name below "Characters/Gorsan/"; until a clip of
// that name exists, the nearest clip we have stands in, so the hero is never silent.
#include <string>
#include <string_view>

namespace gorsan {

namespace GorsanSounds {
inline constexpr std::string_view SwitchWeapon = "Characters/Gorsan/GorsanSwitchWeapon";
inline constexpr std::string_view Jump = "Characters/Gorsan/GorsanJump";
inline constexpr std::string_view Land = "Characters/Gorsan/GorsanLand";
inline constexpr std::string_view Hit = "Characters/Gorsan/GorsanHit";      // + 1..4
inline constexpr std::string_view Death = "Characters/Gorsan/GorsanDeath";  // + 1..4

// The clip to play for a sound name: the name itself when it has a clip, else its stand-in.
std::string Resolve(const std::string& aName);
// Plays the resolved name as a 2D sound at volume 1.
void Play(const std::string& aName);
// "base_N" becomes base + a random whole number 1..N-1; other names stay as they are.
std::string PickVariant(const std::string& aName);
}  // namespace GorsanSounds

}  // namespace gorsan
