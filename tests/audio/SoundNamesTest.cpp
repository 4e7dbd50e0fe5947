// Every sound name written in the game's code resolves to a clip. Names built at run time from
// data ("Weapons/" + sound) are checked by the data's own tests; this scan covers the literals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/audio/GameSounds.h"

namespace fs = std::filesystem;

namespace {

// One call found in the sources or one sound named in the data: the function's name, the sound
// name without its quotes and the file it came from. Resolves reads call to pick the catalogue
// kind and how loosely the name may match; where serves the failure message.
struct Use {
  std::string call, name, where;
};

// Calls whose first argument is a string literal: `Call("Name"` followed by `,` or `)`.
void ScanText(const std::string& s, const std::string& where, std::vector<Use>& uses) {
  // The order of this list does not matter. PlaySFX is also found inside PlaySFX3D, but the check
  // of the character after the name drops that hit, so a call is recorded once, under its full
  // name.
  static const char* calls[] = {"PlaySFX3D", "PlaySFX", "PlayMusic", "StopSFX", "StopMusic",
                                "GetSFX", "GetMusic", "SetSFXVolume", "SetMusicVolume"};
  auto isIdent = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (const char* c : calls) {
    const std::string callName = c;
    for (size_t at = s.find(callName); at != std::string::npos; at = s.find(callName, at + 1)) {
      // A match must start an identifier: in "MyPlaySFX(" the character before the match is a
      // letter, so the hit is skipped. The continue still runs the loop's own step, which searches
      // on from at + 1.
      if (at > 0 && isIdent(s[at - 1])) continue;
      size_t p = at + callName.size();
      if (p < s.size() && isIdent(s[p])) continue;
      while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p]))) ++p;
      if (p >= s.size() || s[p] != '(') continue;
      ++p;
      while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p]))) ++p;
      // A variable or an expression as the first argument is passed over, since its value is
      // unknown to a text scan. Declarations such as PlaySFX(const ...) drop out here too.
      if (p >= s.size() || s[p] != '"') continue;
      size_t close = s.find('"', p + 1);
      if (close == std::string::npos) continue;
      size_t q = close + 1;
      while (q < s.size() && std::isspace(static_cast<unsigned char>(s[q]))) ++q;
      // The literal has to be the whole argument. In PlaySFX("Weapons/" + sound) the next
      // character after the quote is a plus, so the fragment "Weapons/" is not reported as a sound
      // without a clip.
      if (q >= s.size() || (s[q] != ',' && s[q] != ')')) continue;
      // An empty first string is the bundle of a bundle overload; no game code uses those.
      if (close > p + 1) uses.push_back({callName, s.substr(p + 1, close - p - 1), where});
    }
  }
}

// Reads the .cpp and .h files below the three code folders whole and collects their calls in one
// list. Paths are kept relative to root, so messages and the written list do not depend on where
// the tree lies.
std::vector<Use> ScanSources(const fs::path& root) {
  std::vector<Use> uses;
  for (const char* dir : {"game", "content", "app"}) {
    // recursive_directory_iterator throws on a missing folder, so an absent one is skipped first.
    if (!fs::exists(root / dir)) continue;
    for (const auto& f : fs::recursive_directory_iterator(root / dir)) {
      if (!f.is_regular_file()) continue;
      auto ext = f.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(f.path());
      std::stringstream text;
      text << in.rdbuf();
      ScanText(text.str(), fs::relative(f.path(), root).string(), uses);
    }
  }
  return uses;
}

// True for PlayMusic, StopMusic, GetMusic and SetMusicVolume; the other scanned calls count as
// effects.
bool IsMusicCall(const std::string& call) { return call.find("Music") != std::string::npos; }

// Stop, find and volume calls may name a sound by its last part ("JetPackThrust").
bool Resolves(const Use& u) {
  const bool music = IsMusicCall(u.call);
  // rfind with position 0 can match at the start alone, so this is a prefix test: PlaySFX gives
  // false and needs the full name, StopSFX gives true.
  const bool byLastPart = u.call.rfind("Play", 0) != 0;
  for (const content::SoundEntry& e : content::SoundCatalogue()) {
    // Effects and music are separate name spaces: PlayMusic("Results") is not satisfied by the
    // effect Interface/Results.
    if ((e.kind == content::SoundKind::Music) != music) continue;
    if (e.name == u.name) return true;
    // For "JetPackThrust" (13 characters) against "Effects/JetPackThrust" (21), the tail from
    // index 8 is equal and index 7 holds the slash. The slash test refuses partial words such as
    // "PackThrust", and the size test comes first because the unsigned subtraction would wrap for
    // a shorter entry.
    if (byLastPart && e.name.size() > u.name.size() && e.name.substr(e.name.size() - u.name.size()) == u.name &&
        e.name[e.name.size() - u.name.size() - 1] == '/')
      return true;
  }
  return false;
}

TEST(SoundNames, EveryLiteralSoundNameInTheCodeHasAClip) {
  const char* src = std::getenv("GORSAN_SOURCE_DIR");
  // The environment variable wins over the path built in at compile time, so the test can run
  // against a tree in another place.
  if (!src) src = GORSAN_SOURCE_TREE;
  std::vector<Use> uses = ScanSources(src);
  std::ofstream list(std::string(GORSAN_AUDIO_OUT) + "/sound_names_in_code.txt");
  std::set<std::string> seen;
  for (const Use& u : uses) {
    // Checked for repeated names as well, so a bad name is reported at every place that uses it.
    EXPECT_TRUE(Resolves(u)) << u.call << "(\"" << u.name << "\") in " << u.where << " has no clip";
    // insert returns true the first time a call and name pair is seen, so the list holds one line
    // per pair, with the first file that used it.
    if (seen.insert(u.call + " " + u.name).second) list << u.call << " " << u.name << "  (" << u.where << ")\n";
  }
  std::printf("%zu sound names in the code, listed in %s/sound_names_in_code.txt\n", seen.size(), GORSAN_AUDIO_OUT);
}

TEST(SoundNames, TheNamesTheGameIsKnownToPlayAreInTheCatalogue) {
  const char* names[] = {
      "Interface/Select", "Interface/Back", "Interface/Toggle", "Interface/Buy", "Interface/StartGame",
      "Interface/Quit", "Interface/Trophy", "Interface/Achievement", "Interface/Unlocked",
      "Interface/GadgetBulletTime", "Interface/GadgetHolyPigeon", "Interface/GadgetRabbitsFoot",
      "Interface/GadgetPainKiller", "Interface/GadgetCashMagnet", "Interface/StopGorsanTime", "Interface/Warning",
      "Interface/VictoryJingle", "Interface/VehicleExit", "Interface/Unavailable", "Interface/UnPause",
      "Interface/UnEquip", "Interface/Equip", "Interface/Submit", "Interface/ScoreLarge", "Interface/RollOver",
      "Interface/Retry", "Interface/Results", "Interface/Respawn", "Interface/PickUpHeadshot",
      "Interface/PickUpAmmo", "Interface/Pause", "Interface/LowHealth", "Interface/Hit", "Interface/HighScore",
      "Interface/GetReadyJingle", "Interface/GameOver", "Interface/DeathJingle", "Weapons/M4Fire",
      "Weapons/FiftyCaliberFire", "Weapons/MagnumFire", "Weapons/TankShot", "Weapons/MissileTurretShot",
      "Weapons/Aim", "Vehicles/HelicopterLoop", "Vehicles/HeavyHelicopterLoop", "Vehicles/F22Loop",
      "Vehicles/TankLoop", "Vehicles/TankDriving", "Vehicles/Brake", "Effects/JetPackIgnition",
      "Effects/JetPackThrust", "Effects/JetPackOff", "Effects/FireLoop", "Misc/AmbientTraffic",
      "Characters/Enemies/EnemyHit1", "Characters/Enemies/EnemyHit4"};
  // Passing PlaySFX turns off matching by last part: these names must stand in the catalogue in
  // full, folder included.
  for (const char* n : names) EXPECT_TRUE(Resolves({"PlaySFX", n, "the game"})) << n;
  for (const char* n : {"MainTheme", "GameMusic", "Results", "EndGame"})
    EXPECT_TRUE(Resolves({"PlayMusic", n, "the game"})) << n;
}

}  // namespace

namespace {

// The data names sounds by their last part ("ExplosionDeluxe"); "base_N" stands for base1 ..
// base(N-1), one picked at random when played.
TEST(SoundNames, EverySoundNamedInTheDataHasAClip) {
  const char* src = std::getenv("GORSAN_SOURCE_DIR");
  if (!src) src = GORSAN_SOURCE_TREE;
  const fs::path data = fs::path(src) / "content" / "data";
  if (!fs::exists(data)) GTEST_SKIP() << "no data folder";
  std::vector<Use> uses;
  for (const auto& f : fs::recursive_directory_iterator(data)) {
    if (!f.is_regular_file() || f.path().extension() != ".txt") continue;
    std::ifstream in(f.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    // The colon belongs to the key, so "#sound:" does not also match "#sound2:" and a value is not
    // read twice.
    for (const char* key : {"#sound:", "#sound2:"}) {
      for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + 1)) {
        // The name runs from just behind the key to the first character that is not a letter,
        // digit, underscore or slash, such as a comma or a closing bracket.
        size_t p = at + std::strlen(key), q = p;
        while (q < s.size() && (std::isalnum(static_cast<unsigned char>(s[q])) || s[q] == '_' || s[q] == '/')) ++q;
        std::string name = s.substr(p, q - p);
        if (name.empty() || name == "None") continue;
        // Engine sounds name a stem with two loops: "Car" is Vehicles/CarStationair and CarDriving.
        const size_t block = s.rfind("_Begin", at);
        // Looks back to the nearest "_Begin" and asks whether the 16 letters of CarSoundSettings
        // end exactly where it starts, which tells that this key sits in that block.
        if (block != std::string::npos && s.rfind("CarSoundSettings", block) + 16 == block) {
          for (const char* loop : {"Stationair", "Driving"})
            uses.push_back({"GetSFX", "Vehicles/" + name + loop, f.path().filename().string()});
          continue;
        }
        // A numeric ending is expanded: "EnemyHit_5" yields EnemyHit1 to EnemyHit4, and each of
        // them needs a clip. The test for a character after the underscore matters because all_of
        // is true for an empty range and stoi throws on an empty string.
        size_t underscore = name.rfind('_');
        if (underscore != std::string::npos && underscore + 1 < name.size() &&
            std::all_of(name.begin() + long(underscore) + 1, name.end(), [](char c) { return std::isdigit(c); })) {
          int n = std::stoi(name.substr(underscore + 1));
          for (int i = 1; i < n; ++i)
            uses.push_back({"GetSFX", name.substr(0, underscore) + std::to_string(i), f.path().filename().string()});
        } else {
          // GetSFX is used as the call because it lets Resolves accept a bare last part, which is
          // how the data writes names.
          uses.push_back({"GetSFX", name, f.path().filename().string()});
        }
      }
    }
  }
  // Without this, a changed key or file ending would leave the list empty and the loop below would
  // pass without checking anything.
  EXPECT_FALSE(uses.empty()) << "the scan found no sound in the data";
  for (const Use& u : uses) EXPECT_TRUE(Resolves(u)) << "sound " << u.name << " in " << u.where << " has no clip";
}

}  // namespace
