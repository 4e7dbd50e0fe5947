/*
 * Draws the map's pictures in code and builds the map object. Kinds is the table behind the icons:
 * RegisterMapContent turns each entry into a sprite recipe and a flat icon template, and the
 * template fetches its sprite by the recipe's name. BuildMap paints the city plan pixel by pixel
 * from the street grid, lays it under the icons and adds a camera that starts switched off. Plan
 * and icons lie flat at fixed heights below the map's root, so their order in height decides what
 * covers what.
 */
#include "content/map/MapContent.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/city/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteShapes.h"
#include "game/interface/map/Map.h"

using namespace engine;
using K = ShapeStroke::Kind;

namespace content {
namespace {

constexpr int kMapLayer = 17;
constexpr float kIconsHeight = -150.0f;  // below the camera; icons stack upwards from here
// Ten below the icons, so the plan stays under them.
constexpr float kPlaneHeight = -160.0f;
const Color kInk{0.06f, 0.07f, 0.1f, 1};

// Centre and size are fractions of the icon's square, so {0.5, 0.5} is its middle and the strokes
// suit any pixel size.
ShapeStroke S(K kind, Vector2 size, Color color, float rotation = 0.0f, Vector2 c = {0.5f, 0.5f}) {
  ShapeStroke s;
  s.kind = kind;
  s.center = c;
  s.size = size;
  s.color = color;
  s.rotation = rotation;
  return s;
}
ShapeStroke Glyph(const char* g, Color color, float h = 0.5f) {
  ShapeStroke s = S(K::Glyph, {h, h}, color);
  s.glyph = g;
  return s;
}

struct IconKind {
  const char* name;
  Color color;
  std::vector<ShapeStroke> mark;  // drawn over a dark-rimmed disc of the colour
};

// Each kind reads at a glance on a small map: a coloured disc with a dark rim and a mark.
const std::vector<IconKind>& Kinds() {
  const Color white = Color::White();
  // Static because RegisterMapContent's lambdas keep pointers to these entries; the table has to
  // outlive them and must not be resized. An entry with an empty mark, such as "Enemy", is a plain
  // disc.
  static const std::vector<IconKind> kinds = {
      {"Target", {0.95f, 0.15f, 0.12f, 1}, {S(K::Ring, {0.56f, 0.56f}, white), S(K::Circle, {0.18f, 0.18f}, white)}},
      {"Enemy", {0.9f, 0.25f, 0.2f, 1}, {}},
      {"Boss", {0.65f, 0.2f, 0.85f, 1}, {S(K::Star, {0.62f, 0.62f}, white)}},
      {"Vehicle", {0.3f, 0.6f, 1.0f, 1}, {S(K::RoundedRect, {0.34f, 0.54f}, white)}},
      {"Tank", {0.45f, 0.55f, 0.3f, 1}, {S(K::RoundedRect, {0.44f, 0.5f}, white), S(K::Bar, {0.1f, 0.4f}, white, 0, {0.5f, 0.8f})}},
      {"Aircraft", {0.35f, 0.75f, 0.95f, 1}, {S(K::Plus, {0.62f, 0.62f}, white)}},
      {"Health", {0.3f, 0.85f, 0.35f, 1}, {S(K::Plus, {0.56f, 0.56f}, white)}},
      {"Cash", {0.25f, 0.75f, 0.35f, 1}, {Glyph("$", white, 0.6f)}},
      {"Gem", {0.2f, 0.85f, 0.9f, 1}, {S(K::Triangle, {0.5f, 0.5f}, white, -90)}},
      {"Weapon", {0.95f, 0.6f, 0.2f, 1}, {S(K::Bar, {0.5f, 0.14f}, white), S(K::Bar, {0.12f, 0.3f}, white, -10, {0.36f, 0.4f})}},
      {"Gadget", {1.0f, 0.75f, 0.2f, 1}, {Glyph("?", kInk, 0.55f)}},
      {"Drink", {0.95f, 0.85f, 0.3f, 1}, {S(K::RoundedRect, {0.24f, 0.5f}, white)}},
      {"Building", {0.95f, 0.5f, 0.15f, 1}, {S(K::RoundedRect, {0.5f, 0.5f}, white), S(K::Cross, {0.3f, 0.3f}, kInk)}},
      {"Barrel", {0.85f, 0.15f, 0.1f, 1}, {S(K::Circle, {0.3f, 0.3f}, {1, 0.8f, 0.2f, 1})}},
      {"Safe", {0.6f, 0.6f, 0.65f, 1}, {S(K::RoundedRect, {0.5f, 0.5f}, white), S(K::Circle, {0.18f, 0.18f}, kInk)}},
      {"Parking", {0.2f, 0.45f, 0.95f, 1}, {Glyph("P", white, 0.6f)}},
      {"Outfit", {0.9f, 0.4f, 0.75f, 1}, {Glyph("O", white, 0.55f)}},
  };
  return kinds;
}

std::vector<ShapeStroke> IconStrokes(const IconKind& k) {
  // Strokes are laid in order: the dark disc, the coloured one over it, then the mark. The
  // diameters 0.96 and 0.8 leave a rim of 0.08, about 5 pixels at the 64 used here.
  std::vector<ShapeStroke> s = {S(K::Circle, {0.96f, 0.96f}, kInk), S(K::Circle, {0.8f, 0.8f}, k.color)};
  s.insert(s.end(), k.mark.begin(), k.mark.end());
  return s;
}

// The hero: a white arrow pointing up the map (his forward), with a dark rim.
std::vector<ShapeStroke> HeroStrokes() {
  // The smaller white triangle goes over the dark one, which shows around it as the rim. A turn of
  // 90 points a triangle up, so the -90 of the "Gem" mark points down.
  return {S(K::Triangle, {0.9f, 0.8f}, kInk, 90), S(K::Triangle, {0.7f, 0.6f}, Color::White(), 90, {0.5f, 0.52f})};
}

// A rim pointer: an arrow pointing up (outwards once turned), in the colour of what it points at.
std::vector<ShapeStroke> PointerStrokes(const std::string& type) {
  // Red is the fallback for a type that isn't in the table; it is also the colour of "Target".
  Color c{0.95f, 0.15f, 0.12f, 1};
  for (const IconKind& k : Kinds())
    if (type == k.name) c = k.color;
  return {S(K::Triangle, {0.9f, 0.8f}, kInk, 90), S(K::Triangle, {0.66f, 0.56f}, c, 90, {0.5f, 0.52f})};
}

WorldSpritePtr ToWorld(const SpritePtr& s, float metres) {
  auto w = std::make_shared<WorldSprite>();
  // A missing sprite gives an empty WorldSprite rather than null.
  if (!s) return w;
  w->texture = s->texture;
  w->uv = s->uv;
  // Chosen so that the sprite comes out `metres` wide: 64 pixels over 1 metre gives 64 per unit. A
  // sprite without width falls back to 100, which avoids a scale of zero.
  w->pixelsPerUnit = s->size.x > 0 ? s->size.x / metres : 100.0f;
  w->name = s->name;
  return w;
}

// A flat icon for the map layer: the root scales it (x, z), the child lies face up.
void BuildFlatIcon(GameObject* root, const std::string& sprite) {
  root->layer = kMapLayer;
  GameObject* face = GameObject::Create("Face", root);
  face->layer = kMapLayer;
  // The sprite stands upright by default, so a quarter turn about x lays it flat. The turn is on
  // the child, which leaves the root's x and z scale lined up with the map.
  face->transform()->set_localEulerAngles({90, 0, 0});
  // One metre wide, so the root's scale is the icon's size in metres.
  face->AddComponent<SpriteRenderer>()->sprite = ToWorld(Sprites::Get(sprite), 1.0f);
}

Color Mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1}; }

// The city plan from the street grid: streets, blocks tinted by zone, the park, the harbour.
TexturePtr PaintCityPlan(int pixels, float half) {
  // The texture is square and covers -half to +half on both axes, centred on the world's origin.
  auto tex = std::make_shared<Texture>(pixels, pixels, "Map/CityPlan");
  const Color ground{0.16f, 0.2f, 0.16f, 1}, road{0.1f, 0.11f, 0.13f, 1}, line{0.55f, 0.5f, 0.3f, 1};
  const Color water{0.1f, 0.24f, 0.4f, 1}, pavement{0.42f, 0.42f, 0.44f, 1};
  const float metresPerPixel = 2.0f * half / float(pixels);
  for (int py = 0; py < pixels; ++py) {
    const float z = half - (float(py) + 0.5f) * metresPerPixel;  // rows from the top: north first
    for (int px = 0; px < pixels; ++px) {
      // Samples the middle of the pixel. With 512 pixels and a half of 256, each is 1 metre and
      // the first column is x = -255.5.
      const float x = -half + (float(px) + 0.5f) * metresPerPixel;
      Color c = ground;
      // Runs from the first street's centre line to the last one's, widened by half a road so that
      // the outer streets are painted at full width.
      const float gridMin = city::StreetLine(0) - city::kRoadHalfWidth;
      const float gridMax = city::StreetLine(city::kStreets - 1) + city::kRoadHalfWidth;
      const bool inGrid = x >= gridMin && x <= gridMax && z >= gridMin && z <= gridMax;
      // Tested before the grid, so water wins wherever the two overlap.
      if (z > city::kHarbourEdge) {
        c = water;
      } else if (inGrid) {
        const float ox = x - city::kFirstStreet, oz = z - city::kFirstStreet;
        // Distance to the nearest street's centre line: at 1.4 pitches from the first street,
        // round gives 1 and dx is 0.4 of a pitch. dz does the same for the streets running the
        // other way.
        const float dx = std::abs(ox - city::kPitch * std::round(ox / city::kPitch));
        const float dz = std::abs(oz - city::kPitch * std::round(oz / city::kPitch));
        if (dx <= city::kRoadHalfWidth || dz <= city::kRoadHalfWidth) {
          c = (dx < 0.4f || dz < 0.4f) ? line : road;
        } else {
          // Cutting off the fraction gives the block number, so 1.4 pitches is block 1. The clamp
          // keeps the index within the range of blocks.
          const int bx = std::clamp(int(ox / city::kPitch), 0, city::kBlocks - 1);
          const int bz = std::clamp(int(oz / city::kPitch), 0, city::kBlocks - 1);
          Color block{0.5f, 0.48f, 0.44f, 1};
          switch (city::BlockZone(bx, bz)) {
            case city::Zone::Downtown: block = {0.52f, 0.5f, 0.55f, 1}; break;
            case city::Zone::Midtown: block = {0.5f, 0.46f, 0.4f, 1}; break;
            case city::Zone::Residential: block = {0.55f, 0.44f, 0.36f, 1}; break;
            case city::Zone::Harbour: block = {0.42f, 0.42f, 0.38f, 1}; break;
            case city::Zone::Park: block = {0.25f, 0.5f, 0.25f, 1}; break;
          }
          // The strip next to a road is pavement; the inside of the block takes its zone colour
          // moved 15% towards ink, so the park's green goes from 0.5 to about 0.44.
          const bool edge = dx <= city::kRoadHalfWidth + city::kPavementWidth || dz <= city::kRoadHalfWidth + city::kPavementWidth;
          c = edge ? pavement : Mix(block, kInk, 0.15f);
        }
      } else if (z > city::kHarbourEdge - 12.0f) {
        // Reached only outside the street grid: the last 12 metres before the water.
        c = pavement;  // the quay
      }
      tex->SetPixel(px, py, c);
    }
  }
  // Called once, after the last pixel is written.
  tex->MarkChanged();
  return tex;
}

}  // namespace

// Run this before anything asks for these sprites or templates by name. Sprites are drawn by their
// recipes, so registering them here paints nothing yet.
void RegisterMapContent() {
  for (const IconKind& k : Kinds()) {
    // The lambdas capture this pointer, not the loop's reference; it stays valid because Kinds
    // returns a static table.
    const IconKind* kind = &k;
    Sprites::RegisterRecipe(std::string("MinimapIcons/") + k.name,
                            [kind](const std::string& n) { return MakeShapeSprite(n, 64, IconStrokes(*kind)); });
    Resources::RegisterTemplate(std::string("Prefabs/2D/MapIcon") + k.name + "_Prefab", [kind](GameObject* root) {
      BuildFlatIcon(root, std::string("MinimapIcons/") + kind->name);
    });
  }
  Sprites::RegisterRecipe("MinimapIcons/Hero", [](const std::string& n) { return MakeShapeSprite(n, 64, HeroStrokes()); });
  // Rim pointers, for the icon names whose kind asks for one ("minimapIcon" in the data).
  for (const char* pointed : {"Target", "EnemyKatie", "EnemyJuggernaut", "EnemyBigBoss"}) {
    // A string copy for the lambda to hold by value, since it runs after the loop has ended.
    const std::string type = pointed;
    Sprites::RegisterRecipe("MinimapIcons/MinimapIcon" + type, [type](const std::string& n) {
      // The rfind at position 0 is a "starts with" test. "EnemyKatie" and the other enemy names
      // take the purple of "Boss", while "Target" keeps its own red.
      return MakeShapeSprite(n, 64, PointerStrokes(type.rfind("Enemy", 0) == 0 ? "Boss" : type));
    });
  }
  Resources::RegisterTemplate("Prefabs/2D/MinimapIcon_Prefab", [](GameObject* root) {
    // Unlike the flat icons, this one is an interface image, so it goes on the interface layer.
    // Its sprite is left unset here.
    root->layer = 5;
    auto* rt = root->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->sizeDelta = {24, 24};
    auto* img = root->AddComponent<Image>();
    img->raycastTarget = false;
  });
}

GameObject* BuildMap(GameObject* parent) {
  GameObject* root = GameObject::Create("Map", parent);
  root->layer = kMapLayer;
  constexpr float kPlanHalf = 256.0f;
  GameObject* plane = GameObject::Create("MapPlane", root);
  plane->transform()->set_localPosition({0, kPlaneHeight, 0});
  plane->transform()->set_localEulerAngles({90, 0, 0});
  auto* plan = plane->AddComponent<SpriteRenderer>();
  auto sprite = std::make_shared<WorldSprite>();
  // 512 pixels over 512 metres, so one pixel is one metre and pixelsPerUnit below comes to 1. A
  // change of resolution has to be made in both places.
  sprite->texture = PaintCityPlan(512, kPlanHalf);
  // Clamped so that the opposite edge doesn't bleed in at the plan's border.
  sprite->texture->wrap = Texture::Wrap::Clamp;
  sprite->pixelsPerUnit = 512.0f / (2.0f * kPlanHalf);
  sprite->name = "Map/CityPlan";
  plan->sprite = sprite;
  // Drawn before the icons, as well as lying below them.
  plan->sortingOrder = -100;

  // An empty holder at the icons' base height.
  GameObject::Create("MapIcons", root)->transform()->set_localPosition({0, kIconsHeight, 0});

  GameObject* eye = GameObject::Create("MapCamera", root);
  auto* cam = eye->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = gorsan::Map::kOnFootViewSize;
  cam->nearClipPlane = 1.0f;
  // Once turned to look down from the root's height, the camera has the icons 150 away and the
  // plan 160, both within 1 to 200. Raised by more than 40, it would lose the plan.
  cam->farClipPlane = 200.0f;
  cam->clearFlags = CameraClearFlags::SolidColor;
  // The same colour as the plan's bare ground, so a view past the plan's edge shows no seam.
  cam->backgroundColor = {0.16f, 0.2f, 0.16f, 1};
  cam->depth = 10.0f;
  cam->set_enabled(false);  // the HUD's minimap switches it on
  return root;
}

}  // namespace content
