/*
 * Holds the general interface icons as stroke lists and registers one recipe for each, plus an
 * atlas that gathers them. The small helpers take a stroke by value and return a changed copy, so
 * they nest, as in Thick(Shape(...)). Recipes is a static table that the recipes point into, so it
 * must stay unchanged once RegisterInterfaceSprites has run.
 */
#include "content/sprites/InterfaceSprites.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/SpriteShapes.h"

using namespace engine;
using K = ShapeStroke::Kind;

namespace content {
namespace {

ShapeStroke Shape(K kind, Vector2 center, Vector2 size) {
  ShapeStroke s;
  s.kind = kind;
  s.center = center;
  s.size = size;
  return s;
}

ShapeStroke Glyph(const char* text, float height = 0.6f) {
  ShapeStroke s = Shape(K::Glyph, {0.5f, 0.5f}, {height, height});
  s.glyph = text;
  return s;
}

ShapeStroke Rotated(ShapeStroke s, float degrees) {
  s.rotation = degrees;
  return s;
}

ShapeStroke Thick(ShapeStroke s, float thickness) {
  s.thickness = thickness;
  return s;
}

// A gear: a thick ring with eight square teeth round it.
std::vector<ShapeStroke> Gear() {
  std::vector<ShapeStroke> gear{Thick(Shape(K::Ring, {0.5f, 0.5f}, {0.62f, 0.62f}), 0.2f)};
  for (int i = 0; i < 8; ++i) {
    // Sine gives x and cosine gives y, so tooth 0 sits at the top (0.5, 0.86) and tooth 2, at 90
    // degrees, at the right (0.86, 0.5). Rotated wants degrees, the maths functions radians, hence
    // both values. A tooth reaches from about 0.27 to 0.45 from the centre and so overlaps the
    // ring, whose radius is 0.31.
    const float a = float(i) * 45.0f, r = a * 3.14159265f / 180.0f;
    gear.push_back(Rotated(Shape(K::Bar, {0.5f + 0.36f * std::sin(r), 0.5f + 0.36f * std::cos(r)}, {0.16f, 0.18f}), a));
  }
  return gear;
}

// Icons are white so an image's colour tints them; 128 pixels keeps them sharp on big screens.
const std::vector<std::pair<std::string, std::vector<ShapeStroke>>>& Recipes() {
  // An unrotated Triangle points right, as in Play; 180 degrees turns it left for Back and 90
  // turns it up for Jump.
  static const std::vector<std::pair<std::string, std::vector<ShapeStroke>>> recipes = {
      {"Icons/Play", {Shape(K::Triangle, {0.55f, 0.5f}, {0.6f, 0.7f})}},
      {"Icons/Back", {Rotated(Shape(K::Triangle, {0.45f, 0.5f}, {0.6f, 0.7f}), 180)}},
      {"Icons/Pause", {Shape(K::Bar, {0.35f, 0.5f}, {0.18f, 0.7f}), Shape(K::Bar, {0.65f, 0.5f}, {0.18f, 0.7f})}},
      {"Icons/Close", {Thick(Shape(K::Cross, {0.5f, 0.5f}, {0.6f, 0.6f}), 0.14f)}},
      {"Icons/Plus", {Thick(Shape(K::Plus, {0.5f, 0.5f}, {0.7f, 0.7f}), 0.2f)}},
      {"Icons/Star", {Shape(K::Star, {0.5f, 0.47f}, {0.9f, 0.9f})}},
      {"Icons/Settings", Gear()},
      {"Icons/Circle", {Shape(K::Circle, {0.5f, 0.5f}, {0.96f, 0.96f})}},
      {"Icons/Panel", {[] {
         ShapeStroke s = Shape(K::RoundedRect, {0.5f, 0.5f}, {0.98f, 0.98f});
         s.radius = 0.2f;
         return s;
       }()}},
      {"Icons/JoystickBase", {Thick(Shape(K::Ring, {0.5f, 0.5f}, {0.96f, 0.96f}), 0.06f)}},
      {"Icons/JoystickKnob", {Shape(K::Circle, {0.5f, 0.5f}, {0.9f, 0.9f})}},
      {"Icons/Health", {Thick(Shape(K::Plus, {0.5f, 0.5f}, {0.8f, 0.8f}), 0.28f)}},
      {"Icons/Cash", {Thick(Shape(K::Ring, {0.5f, 0.5f}, {0.92f, 0.92f}), 0.08f), Glyph("$", 0.55f)}},
      {"Icons/Fire", {Thick(Shape(K::Ring, {0.5f, 0.5f}, {0.9f, 0.9f}), 0.06f),
                      Thick(Shape(K::Plus, {0.5f, 0.5f}, {0.5f, 0.5f}), 0.06f),
                      Shape(K::Circle, {0.5f, 0.5f}, {0.12f, 0.12f})}},
      {"Icons/Jump", {Rotated(Shape(K::Triangle, {0.5f, 0.55f}, {0.5f, 0.6f}), 90),
                      Shape(K::Bar, {0.5f, 0.2f}, {0.6f, 0.08f})}},
      {"Icons/Music", {Glyph("\xE2\x99\xAB", 0.7f)}},
      {"Icons/Medal", {Shape(K::Circle, {0.5f, 0.4f}, {0.62f, 0.62f}), Shape(K::Bar, {0.38f, 0.85f}, {0.12f, 0.3f}),
                       Shape(K::Bar, {0.62f, 0.85f}, {0.12f, 0.3f})}},
  };
  return recipes;
}

}  // namespace

void RegisterInterfaceSprites() {
  for (const auto& [name, strokes] : Recipes()) {
    const auto* s = &strokes;
    // Plates and bars of any length keep round corners.
    const float border = name == "Icons/Panel" ? 0.25f : 0.0f;
    Sprites::RegisterRecipe(name, [s, border](const std::string& n) {
      SpritePtr sprite = MakeShapeSprite(n, 128, *s);
      sprite->border = border;
      return sprite;
    });
  }
  // Building the atlas asks for each sprite by name, so the recipes above have to be registered
  // before it is requested. It lists the entries of Recipes alone; an "Icons/" name registered
  // elsewhere, such as "Icons/Map", is not added.
  Sprites::RegisterAtlas("Icons", [](const std::string& n) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = n;
    for (const auto& [name, strokes] : Recipes())
      atlas->sprites.push_back(Sprites::Get(name));
    return atlas;
  });
  Sprites::InstallResourceLoader();
}

}  // namespace content
