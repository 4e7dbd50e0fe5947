/*
 * Describes the HUD's sprites as lists of strokes and registers a recipe for each name or family
 * of names. RegisterHudSprites draws nothing itself: a recipe gets the full sprite name when it
 * runs, picks the strokes and passes them to MakeShapeSprite at 128 pixels. Fixed icons come from
 * the table in Icons, while crosshairs, portraits and interface sprites are worked out from the
 * part of the name after the slash. Names nobody foresaw still get a picture, because each of
 * those three choosers ends in a fallback.
 */
#include "content/sprites/HudSprites.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/SpriteShapes.h"

using namespace engine;
using K = ShapeStroke::Kind;

namespace content {
namespace {

// Centres and sizes are fractions of the sprite's square, with y growing upward: the Vehicle icon
// has its wheels at 0.32 and its cabin at 0.66. Rotation is in degrees, and a Triangle at 0 points
// right.
ShapeStroke S(K kind, Vector2 c, Vector2 size, float rotation = 0.0f, float thickness = 0.12f) {
  ShapeStroke s;
  s.kind = kind;
  s.center = c;
  s.size = size;
  s.rotation = rotation;
  s.thickness = thickness;
  return s;
}
ShapeStroke G(const char* glyph, float h = 0.6f, Vector2 c = {0.5f, 0.5f}) {
  ShapeStroke s = S(K::Glyph, c, {h, h});
  s.glyph = glyph;
  return s;
}
ShapeStroke Tinted(ShapeStroke s, Color c) {
  s.color = c;
  return s;
}

using Recipe = std::pair<std::string, std::vector<ShapeStroke>>;

// Weapons point right, as the hero holds them seen from his right.
const std::vector<Recipe>& Icons() {
  // Built on the first call and left unchanged after that, which lets RegisterHudSprites keep
  // pointers into it. Strokes are listed back to front, as with the Key's plate and then its dark
  // E.
  static const std::vector<Recipe> r = {
      {"Icons/DesertEagle", {S(K::Bar, {0.55f, 0.64f}, {0.62f, 0.17f}), S(K::Bar, {0.33f, 0.42f}, {0.17f, 0.38f}, -14),
                             S(K::Bar, {0.5f, 0.5f}, {0.12f, 0.08f})}},
      {"Icons/Magnum", {S(K::Bar, {0.6f, 0.64f}, {0.66f, 0.12f}), S(K::Circle, {0.4f, 0.62f}, {0.22f, 0.22f}),
                        S(K::Bar, {0.28f, 0.4f}, {0.15f, 0.36f}, -18)}},
      {"Icons/AK47", {S(K::Bar, {0.52f, 0.6f}, {0.86f, 0.11f}), S(K::Bar, {0.56f, 0.4f}, {0.1f, 0.3f}, 22),
                      S(K::Bar, {0.12f, 0.54f}, {0.2f, 0.2f}), S(K::Bar, {0.36f, 0.46f}, {0.09f, 0.2f}, -10)}},
      {"Icons/Remington", {S(K::Bar, {0.55f, 0.62f}, {0.84f, 0.09f}), S(K::Bar, {0.62f, 0.52f}, {0.3f, 0.1f}),
                           S(K::Bar, {0.14f, 0.52f}, {0.22f, 0.16f}, -8)}},
      {"Icons/Rpg", {S(K::Bar, {0.46f, 0.56f}, {0.74f, 0.17f}), S(K::Triangle, {0.88f, 0.56f}, {0.2f, 0.3f}),
                     S(K::Bar, {0.4f, 0.38f}, {0.08f, 0.22f}), S(K::Bar, {0.58f, 0.38f}, {0.08f, 0.2f})}},
      {"Icons/Grenade", {S(K::Circle, {0.5f, 0.44f}, {0.58f, 0.6f}), S(K::Bar, {0.5f, 0.8f}, {0.28f, 0.1f}),
                         S(K::Ring, {0.68f, 0.84f}, {0.16f, 0.16f}, 0, 0.05f)}},
      {"Icons/Infinity", {G("\xE2\x88\x9E", 0.9f)}},
      {"Icons/TimeFreeze", {S(K::Ring, {0.5f, 0.5f}, {0.9f, 0.9f}, 0, 0.08f), S(K::Bar, {0.5f, 0.62f}, {0.07f, 0.3f}),
                            S(K::Bar, {0.6f, 0.5f}, {0.24f, 0.07f})}},
      {"Icons/Pigeon", {S(K::Circle, {0.42f, 0.45f}, {0.5f, 0.36f}), S(K::Circle, {0.68f, 0.62f}, {0.24f, 0.24f}),
                        S(K::Triangle, {0.86f, 0.6f}, {0.14f, 0.1f}), S(K::Triangle, {0.16f, 0.5f}, {0.2f, 0.26f}, 180)}},
      {"Icons/Magnet", {S(K::Ring, {0.5f, 0.52f}, {0.7f, 0.7f}, 0, 0.2f), S(K::Bar, {0.28f, 0.28f}, {0.2f, 0.2f}),
                        S(K::Bar, {0.72f, 0.28f}, {0.2f, 0.2f})}},
      {"Icons/CashForKills", {S(K::Ring, {0.5f, 0.5f}, {0.92f, 0.92f}, 0, 0.08f), G("$", 0.6f)}},
      {"Icons/RapidFire", {S(K::Triangle, {0.36f, 0.5f}, {0.34f, 0.6f}), S(K::Triangle, {0.66f, 0.5f}, {0.34f, 0.6f})}},
      {"Icons/Vehicle", {S(K::RoundedRect, {0.5f, 0.5f}, {0.86f, 0.3f}), S(K::RoundedRect, {0.5f, 0.66f}, {0.5f, 0.22f}),
                         S(K::Circle, {0.28f, 0.32f}, {0.2f, 0.2f}), S(K::Circle, {0.72f, 0.32f}, {0.2f, 0.2f})}},
      {"Icons/Clock", {S(K::Ring, {0.5f, 0.5f}, {0.9f, 0.9f}, 0, 0.1f), S(K::Bar, {0.5f, 0.62f}, {0.08f, 0.28f}),
                       S(K::Bar, {0.6f, 0.5f}, {0.24f, 0.08f})}},
      {"Icons/Score", {S(K::Star, {0.5f, 0.47f}, {0.9f, 0.9f})}},
      {"Icons/Key", {S(K::RoundedRect, {0.5f, 0.5f}, {0.9f, 0.9f}), Tinted(G("E", 0.55f), {0.1f, 0.12f, 0.2f, 1})}},
  };
  return r;
}

// The "On" state (over an enemy) adds a centre dot; the colour shows it too.
std::vector<ShapeStroke> Crosshair(const std::string& base, bool on) {
  // A base that matches none of the names below ends up in the last branch and gets the MiniGun
  // crosshair.
  std::vector<ShapeStroke> s;
  if (base == "Default") {
    s = {S(K::Ring, {0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0.05f), S(K::Bar, {0.5f, 0.85f}, {0.05f, 0.22f}),
         S(K::Bar, {0.5f, 0.15f}, {0.05f, 0.22f}), S(K::Bar, {0.15f, 0.5f}, {0.22f, 0.05f}),
         S(K::Bar, {0.85f, 0.5f}, {0.22f, 0.05f})};
  } else if (base == "SubMachineGun") {
    s = {S(K::Bar, {0.5f, 0.8f}, {0.05f, 0.3f}), S(K::Bar, {0.5f, 0.2f}, {0.05f, 0.3f}),
         S(K::Bar, {0.2f, 0.5f}, {0.3f, 0.05f}), S(K::Bar, {0.8f, 0.5f}, {0.3f, 0.05f})};
  } else if (base == "Shotgun") {
    s = {S(K::Ring, {0.5f, 0.5f}, {0.86f, 0.86f}, 0, 0.045f), S(K::Ring, {0.5f, 0.5f}, {0.4f, 0.4f}, 0, 0.04f)};
  } else if (base == "RocketLauncher") {
    s = {S(K::Ring, {0.5f, 0.5f}, {0.72f, 0.72f}, 0, 0.05f), S(K::Triangle, {0.5f, 0.1f}, {0.16f, 0.16f}, 90),
         S(K::Triangle, {0.5f, 0.9f}, {0.16f, 0.16f}, -90), S(K::Triangle, {0.1f, 0.5f}, {0.16f, 0.16f}, 0),
         S(K::Triangle, {0.9f, 0.5f}, {0.16f, 0.16f}, 180)};
  } else {  // MiniGun
    s = {S(K::Ring, {0.5f, 0.5f}, {0.62f, 0.62f}, 0, 0.06f), S(K::Plus, {0.5f, 0.5f}, {0.96f, 0.96f}, 0, 0.035f)};
  }
  // Both states get the dot, 0.12 wide when on and 0.06 when off. It is added last, after the
  // strokes of the chosen base.
  s.push_back(S(K::Circle, {0.5f, 0.5f}, on ? Vector2{0.12f, 0.12f} : Vector2{0.06f, 0.06f}));
  return s;
}

std::vector<ShapeStroke> Portrait(const std::string& name) {
  // Whole names are compared first, then parts of names, and the first match wins. The order
  // therefore matters: "PoliceHelicopter" contains both Helicopter and Police, and gets the
  // helicopter because that test comes earlier. The comparison is case-sensitive.
  if (name == "Gorsan")
    return {S(K::Circle, {0.5f, 0.7f}, {0.36f, 0.36f}), S(K::RoundedRect, {0.5f, 0.24f}, {0.66f, 0.4f}),
            Tinted(S(K::Bar, {0.5f, 0.72f}, {0.34f, 0.08f}), {0.1f, 0.1f, 0.12f, 1})};
  if (name == "Enemy" || name == "Unit" || name == "Boss")
    return {S(K::Circle, {0.5f, 0.7f}, {0.36f, 0.36f}), S(K::RoundedRect, {0.5f, 0.24f}, {0.66f, 0.4f}),
            Tinted(S(K::Cross, {0.5f, 0.7f}, {0.2f, 0.2f}, 0, 0.06f), {0.7f, 0.1f, 0.1f, 1})};
  auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
  // Vehicles by kind, so a new model of a kind needs no portrait of its own.
  if (has("Turret"))
    return {S(K::RoundedRect, {0.5f, 0.3f}, {0.7f, 0.24f}), S(K::Circle, {0.5f, 0.52f}, {0.4f, 0.34f}),
            S(K::Bar, {0.74f, 0.62f}, {0.46f, 0.08f}, 12)};
  if (has("Tank"))
    return {S(K::RoundedRect, {0.5f, 0.32f}, {0.9f, 0.26f}), S(K::RoundedRect, {0.44f, 0.54f}, {0.42f, 0.2f}),
            S(K::Bar, {0.76f, 0.56f}, {0.44f, 0.07f})};
  if (has("Helicopter") || has("Apache") || has("Hind"))
    return {S(K::Circle, {0.42f, 0.46f}, {0.46f, 0.32f}), S(K::Bar, {0.72f, 0.5f}, {0.44f, 0.07f}),
            S(K::Bar, {0.46f, 0.74f}, {0.86f, 0.05f}), S(K::Bar, {0.42f, 0.66f}, {0.05f, 0.14f})};
  if (has("F22") || has("Plane") || has("Jet"))
    return {S(K::Triangle, {0.5f, 0.52f}, {0.86f, 0.22f}, 90), S(K::Triangle, {0.5f, 0.46f}, {0.36f, 0.86f}, 90),
            S(K::Triangle, {0.5f, 0.16f}, {0.16f, 0.4f}, 90)};
  // Entry 12 of the table, counted from zero, is Icons/Vehicle. The index is fixed here, so new
  // icons have to go after that entry or this number must change with them.
  if (name == "Traffic" || has("Car") || has("Taxi") || has("Sedan") || has("Hatchback") || has("Police") ||
      has("Van") || has("Truck") || has("Bus") || has("Limousine"))
    return Icons()[12].second;
  // Any other kind: a ring with its initial.
  std::string initial = name.empty() ? std::string("?") : name.substr(0, 1);
  // G takes a C string, so "?" only fills the place until the initial replaces it. A name such as
  // "Mech" gives "M" and an empty name keeps "?". The initial is a single byte, enough for a name
  // that starts with an ASCII letter.
  ShapeStroke g = G("?", 0.56f);
  g.glyph = initial;
  return {S(K::Ring, {0.5f, 0.5f}, {0.92f, 0.92f}, 0, 0.08f), g};
}

std::vector<ShapeStroke> InterfaceSprite(const std::string& name) {
  // The hit overlay: a red edge around the screen, thicker for a harder hit.
  if (name == "Hit1" || name == "Hit2" || name == "Hit3") {
    // At 1.08 the ring is a little larger than the sprite's square, so it follows the border. The
    // three levels differ in thickness alone: 0.05, 0.09 and 0.14.
    float t = name == "Hit1" ? 0.05f : name == "Hit2" ? 0.09f : 0.14f;
    return {Tinted(S(K::Ring, {0.5f, 0.5f}, {1.08f, 1.08f}, 0, t), {0.85f, 0.05f, 0.05f, 0.55f})};
  }
  // Names outside this list get "!", so a new badge can be shown before it has a letter of its
  // own.
  const char* badge = name == "DoubleKill" ? "2" : name == "TripleKill" ? "3" : name == "MultiKill" ? "M"
                    : name == "UltraKill"  ? "U" : name == "GodLikeKill" ? "G" : "!";
  ShapeStroke g = Tinted(G("?", 0.34f, {0.5f, 0.46f}), {0.12f, 0.08f, 0.1f, 1});
  g.glyph = badge;
  return {S(K::Star, {0.5f, 0.47f}, {0.96f, 0.96f}), g};
}

// Cuts by length without comparing, so the name must really begin with prefix. A name shorter than
// the prefix makes substr throw out_of_range.
std::string After(const std::string& name, const char* prefix) { return name.substr(std::string(prefix).size()); }

}  // namespace

void RegisterHudSprites() {
  for (const auto& [name, strokes] : Icons()) {
    // The recipe runs after this loop has ended, so it captures a pointer to the strokes in the
    // static table instead of copying the list. A structured binding itself can't be captured
    // before C++20.
    const auto* s = &strokes;
    Sprites::RegisterRecipe(name, [s](const std::string& n) { return MakeShapeSprite(n, 128, *s); });
  }
  for (int i = 1; i <= 10; ++i) {
    Sprites::RegisterRecipe("Icons/Achievement" + std::to_string(i), [](const std::string& n) {
      ShapeStroke number = Tinted(G("?", 0.3f, {0.5f, 0.4f}), {0.12f, 0.08f, 0.1f, 1});
      // The number is read back from the requested name, "Icons/Achievement10" giving "10", so one
      // lambda without captures serves all ten.
      number.glyph = n.substr(std::string("Icons/Achievement").size());
      return MakeShapeSprite(n, 128, {S(K::Circle, {0.5f, 0.4f}, {0.66f, 0.66f}), S(K::Bar, {0.38f, 0.86f}, {0.12f, 0.28f}),
                                      S(K::Bar, {0.62f, 0.86f}, {0.12f, 0.28f}), number});
    });
  }
  // A key ending in a slash covers a whole family, which is why the recipe takes the full name and
  // strips the prefix itself.
  Sprites::RegisterRecipe("Crosshairs/", [](const std::string& n) {
    std::string rest = After(n, "Crosshairs/");
    // Names must end in On or Off: "DefaultOn" loses two letters and "DefaultOff" three, and both
    // leave "Default". The size test comes first because rest.size() - 2 would wrap round on a
    // shorter string.
    bool on = rest.size() > 2 && rest.compare(rest.size() - 2, 2, "On") == 0;
    std::string base = rest.substr(0, rest.size() - (on ? 2 : 3));
    return MakeShapeSprite(n, 128, Crosshair(base, on));
  });
  Sprites::RegisterRecipe("Targets/", [](const std::string& n) { return MakeShapeSprite(n, 128, Portrait(After(n, "Targets/"))); });
  Sprites::RegisterRecipe("Interface/", [](const std::string& n) {
    return MakeShapeSprite(n, 128, InterfaceSprite(After(n, "Interface/")));
  });
}

}  // namespace content
