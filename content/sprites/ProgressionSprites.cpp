/*
 * Registers the badges and shop item tiles, both as stroke lists that are drawn when a recipe
 * runs. Badges have fixed names and come straight from a static table. A tile is made from the
 * number at the end of its name: ItemIcon chooses the strokes, then ItemTile recolours and shrinks
 * them onto a pale plate. The icons in ItemIcon are therefore written at full size and mostly
 * without colour, and don't look on screen as they read there.
 */
#include "content/sprites/ProgressionSprites.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/SpriteShapes.h"

using namespace engine;
using K = ShapeStroke::Kind;

namespace content {
namespace {

ShapeStroke S(K kind, Vector2 c, Vector2 size, float rotation = 0.0f, float thickness = 0.12f) {
  ShapeStroke s;
  s.kind = kind;
  s.center = c;
  s.size = size;
  s.rotation = rotation;
  s.thickness = thickness;
  return s;
}
ShapeStroke G(const char* glyph, float h, Vector2 c = {0.5f, 0.5f}) {
  ShapeStroke s = S(K::Glyph, c, {h, h});
  s.glyph = glyph;
  return s;
}
ShapeStroke Tint(ShapeStroke s, Color c) {
  s.color = c;
  return s;
}

using Strokes = std::vector<ShapeStroke>;

// White badges: the image's colour gives them their meaning on the mission buttons.
const std::vector<std::pair<std::string, Strokes>>& Badges() {
  // Details that must stand out against the white, such as the keyhole in Lock, get a dark tint of
  // their own. An image colour that multiplies the sprite leaves them dark.
  static const std::vector<std::pair<std::string, Strokes>> r = {
      {"Icons/Check", {S(K::Bar, {0.36f, 0.4f}, {0.14f, 0.38f}, 40), S(K::Bar, {0.6f, 0.52f}, {0.14f, 0.66f}, -35)}},
      {"Icons/Trophy", {S(K::Circle, {0.5f, 0.64f}, {0.56f, 0.5f}), S(K::Ring, {0.22f, 0.66f}, {0.2f, 0.26f}, 0, 0.06f),
                        S(K::Ring, {0.78f, 0.66f}, {0.2f, 0.26f}, 0, 0.06f), S(K::Bar, {0.5f, 0.32f}, {0.12f, 0.2f}),
                        S(K::Bar, {0.5f, 0.16f}, {0.46f, 0.1f})}},
      {"Icons/Package", {S(K::RoundedRect, {0.5f, 0.45f}, {0.76f, 0.6f}),
                         Tint(S(K::Bar, {0.5f, 0.45f}, {0.1f, 0.6f}), {0.2f, 0.12f, 0.05f, 1}),
                         Tint(S(K::Bar, {0.5f, 0.58f}, {0.76f, 0.08f}), {0.2f, 0.12f, 0.05f, 1})}},
      {"Icons/Lock", {S(K::Ring, {0.5f, 0.66f}, {0.46f, 0.5f}, 0, 0.1f), S(K::RoundedRect, {0.5f, 0.36f}, {0.66f, 0.46f}),
                      Tint(S(K::Circle, {0.5f, 0.38f}, {0.12f, 0.12f}), {0.1f, 0.1f, 0.12f, 1})}},
      {"Icons/Next", {S(K::Triangle, {0.4f, 0.5f}, {0.36f, 0.6f}), S(K::Triangle, {0.66f, 0.5f}, {0.36f, 0.6f})}},
      {"Icons/Previous", {S(K::Triangle, {0.6f, 0.5f}, {0.36f, 0.6f}, 180), S(K::Triangle, {0.34f, 0.5f}, {0.36f, 0.6f}, 180)}},
      {"Icons/Cart", {S(K::Bar, {0.5f, 0.56f}, {0.6f, 0.3f}), S(K::Bar, {0.16f, 0.76f}, {0.16f, 0.08f}),
                      S(K::Circle, {0.32f, 0.24f}, {0.16f, 0.16f}), S(K::Circle, {0.68f, 0.24f}, {0.16f, 0.16f})}},
  };
  return r;
}

// Replaces white on the item tiles, where a white stroke would vanish into the white plate.
const Color kInk{0.1f, 0.12f, 0.2f, 1.0f};

// What each item puts on its tile, drawn dark over a pale plate.
Strokes ItemIcon(int n) {
  // Numbers 1 to 14 have their own case. Everything else, including 15, 0 and negative numbers,
  // takes the default, so there is no failing input.
  switch (n) {
    // The two flames carry a tint, so ItemTile leaves them orange while the untinted bodies turn
    // dark. At -90 degrees the triangles point down.
    case 1: return {S(K::RoundedRect, {0.38f, 0.52f}, {0.2f, 0.46f}), S(K::RoundedRect, {0.62f, 0.52f}, {0.2f, 0.46f}),
                    Tint(S(K::Triangle, {0.38f, 0.2f}, {0.14f, 0.16f}, -90), {1.0f, 0.5f, 0.1f, 1}),
                    Tint(S(K::Triangle, {0.62f, 0.2f}, {0.14f, 0.16f}, -90), {1.0f, 0.5f, 0.1f, 1})};
    case 2: return {S(K::Bar, {0.3f, 0.62f}, {0.1f, 0.36f}), S(K::Bar, {0.46f, 0.62f}, {0.1f, 0.36f}),
                    S(K::Bar, {0.62f, 0.62f}, {0.1f, 0.36f}), G("\xE2\x88\x9E", 0.4f, {0.5f, 0.26f})};
    case 3: return {S(K::Circle, {0.5f, 0.56f}, {0.42f, 0.44f}), S(K::Bar, {0.5f, 0.82f}, {0.2f, 0.08f}),
                    G("\xE2\x88\x9E", 0.34f, {0.5f, 0.2f})};
    case 4: return {S(K::RoundedRect, {0.5f, 0.6f}, {0.56f, 0.44f}), S(K::Triangle, {0.5f, 0.3f}, {0.56f, 0.3f}, -90)};
    case 5: return {S(K::RoundedRect, {0.46f, 0.44f}, {0.66f, 0.2f}), S(K::RoundedRect, {0.44f, 0.58f}, {0.36f, 0.14f}),
                    S(K::Circle, {0.28f, 0.3f}, {0.14f, 0.14f}), S(K::Circle, {0.64f, 0.3f}, {0.14f, 0.14f}),
                    S(K::Plus, {0.82f, 0.76f}, {0.26f, 0.26f}, 0, 0.08f)};
    case 6: return {S(K::Bar, {0.5f, 0.44f}, {0.36f, 0.5f}), S(K::Bar, {0.3f, 0.62f}, {0.3f, 0.14f}, 30),
                    S(K::Bar, {0.7f, 0.62f}, {0.3f, 0.14f}, -30)};
    case 7: return {G("P", 0.66f)};
    case 8: return {S(K::RoundedRect, {0.5f, 0.5f}, {0.7f, 0.66f}), Tint(S(K::Ring, {0.5f, 0.5f}, {0.3f, 0.3f}, 0, 0.06f), {0.9f, 0.9f, 0.95f, 1})};
    case 9: return {G("x2", 0.5f)};
    case 10: return {S(K::Star, {0.5f, 0.5f}, {0.7f, 0.7f})};
    case 11: return {S(K::RoundedRect, {0.5f, 0.48f}, {0.34f, 0.6f}), Tint(S(K::Bar, {0.5f, 0.5f}, {0.34f, 0.12f}), {0.9f, 0.2f, 0.2f, 1})};
    case 12: return {S(K::Bar, {0.58f, 0.6f}, {0.56f, 0.12f}), S(K::Circle, {0.4f, 0.58f}, {0.2f, 0.2f}),
                     S(K::Bar, {0.3f, 0.38f}, {0.13f, 0.32f}, -18)};
    case 13: return {S(K::Bar, {0.52f, 0.58f}, {0.74f, 0.08f}), S(K::Bar, {0.6f, 0.48f}, {0.28f, 0.09f}),
                     S(K::Bar, {0.18f, 0.5f}, {0.2f, 0.14f}, -8)};
    case 14: return {S(K::Bar, {0.5f, 0.58f}, {0.76f, 0.1f}), S(K::Bar, {0.54f, 0.4f}, {0.09f, 0.26f}, 22),
                     S(K::Bar, {0.16f, 0.52f}, {0.18f, 0.18f})};
    default: return {S(K::Bar, {0.46f, 0.54f}, {0.64f, 0.15f}), S(K::Triangle, {0.82f, 0.54f}, {0.16f, 0.26f}),
                     S(K::Bar, {0.42f, 0.38f}, {0.07f, 0.2f})};
  }
}

Strokes ItemTile(int n) {
  // The plate goes in first so that the icon's strokes lie over it.
  ShapeStroke plate = Tint(S(K::RoundedRect, {0.5f, 0.5f}, {0.98f, 0.98f}), Color::White());
  plate.radius = 0.16f;
  Strokes s{plate};
  // Takes each stroke by value because colour, centre and size are changed before it is stored.
  for (ShapeStroke stroke : ItemIcon(n)) {
    // Only exact white is replaced. An icon that needs a light detail has to use a slightly
    // different colour, as case 8 does with 0.9, 0.9, 0.95.
    if (stroke.color == Color::White()) stroke.color = kInk;
    // Shrinks the icon to 80 percent about the tile's centre. The plus in case 5 moves from (0.82,
    // 0.76) to (0.756, 0.708) and its size goes from 0.26 to 0.208. Centre and size need the same
    // factor, or the parts would drift apart or overlap. Thickness is not scaled.
    stroke.center = {0.5f + (stroke.center.x - 0.5f) * 0.8f, 0.5f + (stroke.center.y - 0.5f) * 0.8f};
    stroke.size = stroke.size * 0.8f;
    s.push_back(stroke);
  }
  return s;
}

}  // namespace

void RegisterProgressionSprites() {
  for (const auto& [name, strokes] : Badges()) {
    const auto* s = &strokes;
    Sprites::RegisterRecipe(name, [s](const std::string& n) { return MakeShapeSprite(n, 128, *s); });
  }
  Sprites::RegisterRecipe("ShopItems/", [](const std::string& n) {
    // "ShopItems/ShopItem12" gives 12. The recipe's key is just "ShopItems/", but the number is
    // read after the longer "ShopItems/ShopItem", so names have to be at least that long or the
    // pointer would pass the end of the string. atoi returns 0 where no digits follow, which leads
    // to the default icon.
    int number = std::atoi(n.c_str() + std::string("ShopItems/ShopItem").size());
    return MakeShapeSprite(n, 128, ItemTile(number));
  });
}

}  // namespace content
