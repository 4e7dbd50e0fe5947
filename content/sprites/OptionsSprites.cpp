/*
 * Builds the stroke lists for the option row and the map button once, in a static table, and
 * registers a recipe for each entry. Icons that show a state come in sets made by one function
 * with a different argument, so they keep the same layout when the state changes.
 */
#include "content/sprites/OptionsSprites.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/SpriteShapes.h"

using namespace engine;
using K = ShapeStroke::Kind;

namespace content {
namespace {

ShapeStroke Shape(K kind, Vector2 center, Vector2 size, float rotation = 0.0f, Color color = Color::White()) {
  ShapeStroke s;
  s.kind = kind;
  s.center = center;
  s.size = size;
  s.rotation = rotation;
  s.color = color;
  return s;
}

ShapeStroke Glyph(const char* text) {
  ShapeStroke s = Shape(K::Glyph, {0.5f, 0.5f}, {0.72f, 0.72f});
  s.glyph = text;
  return s;
}

std::vector<ShapeStroke> Speaker() {
  // The triangle is turned by 180 degrees, so its point goes into the box and its wide side faces
  // right like a cone.
  return {Shape(K::Bar, {0.26f, 0.5f}, {0.14f, 0.28f}), Shape(K::Triangle, {0.4f, 0.5f}, {0.3f, 0.62f}, 180)};
}

// Four arrow heads in the corners, out to go full screen, in to go back to a window.
std::vector<ShapeStroke> Corners(bool outwards) {
  std::vector<ShapeStroke> s;
  // Each angle points away from the centre: 45 degrees at the upper right, 225 at the lower left.
  // Adding 180 turns the heads inward, and the angle may then pass 360, as 315 becomes 495.
  const std::pair<Vector2, float> corners[] = {{{0.76f, 0.76f}, 45}, {{0.24f, 0.76f}, 135},
                                               {{0.24f, 0.24f}, 225}, {{0.76f, 0.24f}, 315}};
  for (const auto& [at, angle] : corners) s.push_back(Shape(K::Triangle, at, {0.28f, 0.28f}, outwards ? angle : angle + 180));
  if (!outwards) s.push_back(Shape(K::RoundedRect, {0.5f, 0.5f}, {0.3f, 0.24f}));
  return s;
}

// Three rising bars, as many lit as the quality is high.
std::vector<ShapeStroke> Bars(int lit) {
  std::vector<ShapeStroke> s;
  for (int i = 0; i < 3; ++i) {
    // Heights are 0.3, 0.5 and 0.7. Placing each centre at 0.18 plus half the height stands all
    // three on the same base line. Unlit bars stay visible at alpha 0.3, so Bars(1) still shows
    // three.
    const float h = 0.3f + 0.2f * float(i);
    const Color c = i < lit ? Color::White() : Color{1, 1, 1, 0.3f};
    s.push_back(Shape(K::Bar, {0.27f + 0.23f * float(i), 0.18f + h / 2}, {0.16f, h}, 0, c));
  }
  return s;
}

const std::vector<std::pair<std::string, std::vector<ShapeStroke>>>& Recipes() {
  static const std::vector<std::pair<std::string, std::vector<ShapeStroke>>> recipes = [] {
    // Both icons start from their own copy of the speaker; on gets two sound bars, the outer one
    // taller, and off gets a cross.
    std::vector<ShapeStroke> on = Speaker(), off = Speaker();
    on.push_back(Shape(K::Bar, {0.66f, 0.5f}, {0.07f, 0.26f}));
    on.push_back(Shape(K::Bar, {0.8f, 0.5f}, {0.07f, 0.46f}));
    off.push_back(Shape(K::Cross, {0.74f, 0.5f}, {0.3f, 0.3f}));
    return std::vector<std::pair<std::string, std::vector<ShapeStroke>>>{
        {"Options/SoundOn", on},           {"Options/SoundOff", off},
        {"Options/Fullscreen", Corners(true)}, {"Options/Windowed", Corners(false)},
        {"Options/QualityLow", Bars(1)},   {"Options/QualityMedium", Bars(2)},
        {"Options/QualityHigh", Bars(3)},  {"Options/Help", {Glyph("?")}},
        // A folded street map, for the pause menu's map button.
        {"Icons/Map", {Shape(K::Bar, {0.27f, 0.5f}, {0.22f, 0.62f}, 8), Shape(K::Bar, {0.5f, 0.5f}, {0.22f, 0.62f}, -8),
                       Shape(K::Bar, {0.73f, 0.5f}, {0.22f, 0.62f}, 8)}},
    };
  }();
  return recipes;
}

}  // namespace

void RegisterOptionsSprites() {
  for (const auto& [name, strokes] : Recipes()) {
    // Points into the static table, which outlives the recipes' captures of this loop's names.
    const auto* s = &strokes;
    Sprites::RegisterRecipe(name, [s](const std::string& n) { return MakeShapeSprite(n, 128, *s); });
  }
}

}  // namespace content
