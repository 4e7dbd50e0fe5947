#pragma once
// Icons drawn from simple shapes, anti-aliased, white on transparent so an image's colour tints
// them. Recipes in content/sprites build the game's icons from these.
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

struct ShapeStroke {
  enum class Kind { Circle, Ring, RoundedRect, Triangle, Bar, Cross, Plus, Star, Glyph };
  Kind kind = Kind::Circle;
  Vector2 center{0.5f, 0.5f};   // in 0..1 of the icon, y up
  Vector2 size{1.0f, 1.0f};     // in 0..1 of the icon
  float thickness = 0.12f;      // rings, crosses, plus signs
  float radius = 0.15f;         // corner radius of rounded rects
  float rotation = 0.0f;        // degrees; triangles point right at 0
  Color color = Color::White();
  std::string glyph;            // one character for Glyph, drawn with the interface font
};

// One icon of `pixels` square from strokes drawn in order, placed on a shared page of icons
// (its uv picks its cell).
SpritePtr MakeShapeSprite(const std::string& name, int pixels, const std::vector<ShapeStroke>& strokes);

// Icons are drawn this many times finer than asked (1 to 4), so a big screen shows them sharp;
// their native size stays as asked. Set before the first icon is made.
void SetShapeSpriteDetail(int times);
int ShapeSpriteDetail();

}  // namespace engine
