/*
 * Each stroke is evaluated as a signed distance in the unit square, negative inside, which becomes
 * pixel coverage and is blended into a scratch texture; glyph strokes take their coverage from the
 * font atlas instead. The finished icon is copied into a cell of a shared page, and its sprite
 * gets that page and the cell's uv. An icon too large for a page keeps its own texture. The
 * current page and its fill position persist between calls.
 */
#include "engine/ui/SpriteShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"

namespace engine {
namespace {

// q is the offset from the centre of the corner circle: the first term measures outside the box,
// the second, at most 0, inside. With half (0.4, 0.2), r 0 and p (0.5, 0), q is (0.1, -0.2) and
// the distance 0.1.
float Box(Vector2 p, Vector2 half, float r) {
  Vector2 q = glm::abs(p) - half + Vector2(r);
  return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Segment(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 pa = p - a, ba = b - a;
  // The clamp keeps the nearest point between the ends. a and b must differ, since their squared
  // distance is the divisor.
  float h = Mathf::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
  return glm::length(pa - ba * h);
}

float Triangle(Vector2 p, Vector2 half) {
  // Pointing right: tip at (half.x, 0), base at x = -half.x; corners in counter-clockwise order,
  // so the largest outward edge distance is the (approximate) distance to the shape.
  Vector2 a{-half.x, -half.y}, b{half.x, 0}, c{-half.x, half.y};
  auto outside = [&](Vector2 e0, Vector2 e1) {
    Vector2 e = e1 - e0, w = p - e0;
    // On a counter-clockwise edge the cross product is positive on the inner side, so its sign is
    // flipped to make outside positive; the edge length scales it to a distance.
    return -(e.x * w.y - e.y * w.x) / glm::length(e);
  };
  return std::max({outside(a, b), outside(b, c), outside(c, a)});
}

float Star(Vector2 p, float r) {
  // Five points: the distance to the star's outline, negative inside.
  float ang = std::atan2(p.x, p.y);
  float seg = 2.0f * Mathf::PI / 5.0f;
  // Folds the angle into one 72-degree wedge, and the absolute sine below mirrors its halves, so a
  // single tip-to-valley edge stands for all ten. Ten wedges are added first because atan2 can be
  // negative and fmod would keep the sign.
  float a = std::fmod(ang + seg * 10.0f, seg) - seg * 0.5f;
  Vector2 q = glm::length(p) * Vector2(std::fabs(std::sin(a)), std::cos(a));
  Vector2 tip{0, r}, valley{r * 0.38f * std::sin(seg * 0.5f), r * 0.38f * std::cos(seg * 0.5f)};
  Vector2 e = valley - tip, w = q - tip;
  float side = e.x * w.y - e.y * w.x;
  float dist = Segment(q, tip, valley);
  return side > 0 ? dist : -dist;
}

float Distance(const ShapeStroke& s, Vector2 uv) {
  Vector2 p = uv - s.center;
  if (s.rotation != 0.0f) {
    // Turning the point back by the stroke's angle turns the shape forward, counter-clockwise for
    // positive degrees, while the formulas below stay axis-aligned.
    float r = -s.rotation * Mathf::Deg2Rad;
    p = {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
  }
  Vector2 half = s.size * 0.5f;
  using K = ShapeStroke::Kind;
  switch (s.kind) {
    case K::Circle: return glm::length(p) - half.x;
    // The band grows inwards from the outer radius: size 0.8 and thickness 0.1 put its centre line
    // at 0.35 and its edges at 0.3 and 0.4.
    case K::Ring: return std::fabs(glm::length(p) - (half.x - s.thickness * 0.5f)) - s.thickness * 0.5f;
    case K::RoundedRect: return Box(p, half, std::min(s.radius, std::min(half.x, half.y)));
    case K::Bar: return Box(p, half, 0.0f);
    case K::Triangle: return Triangle(p, half);
    case K::Cross:
      return std::min(Segment(p, -half, half), Segment(p, {-half.x, half.y}, {half.x, -half.y})) - s.thickness * 0.5f;
    case K::Plus:
      return std::min(Box(p, {half.x, s.thickness * 0.5f}, 0), Box(p, {s.thickness * 0.5f, half.y}, 0));
    case K::Star: return Star(p, half.x);
    case K::Glyph: return 1.0f;
  }
  return 1.0f;
}

// Source-over blending with colour not premultiplied, hence the division by outA: white at
// coverage 0.5 over a clear pixel stays full white with alpha 0.5, not grey.
void Blend(Texture& t, int x, int y, Color c, float coverage) {
  if (coverage <= 0.0f) return;
  Color dst = t.GetPixel(x, y);
  float a = c.a * Mathf::Clamp01(coverage);
  float outA = a + dst.a * (1 - a);
  if (outA <= 0) return;
  Color out{(c.r * a + dst.r * dst.a * (1 - a)) / outA, (c.g * a + dst.g * dst.a * (1 - a)) / outA,
            (c.b * a + dst.b * dst.a * (1 - a)) / outA, outA};
  t.SetPixel(x, y, out);
}

// A character of the bold interface font, centred on the stroke and as tall as its size.
void DrawGlyph(Texture& t, const ShapeStroke& s) {
  Font* font = Font::Get(true);
  if (!font || s.glyph.empty()) return;
  const float pixels = float(t.width());
  float fontSize = s.size.y * pixels * 1.3f;
  std::vector<GlyphQuad> quads;
  float width = font->LineWidth(s.glyph, fontSize);
  float ascent = font->Ascent(fontSize) * 0.72f;  // cap height, near enough
  float cx = s.center.x * pixels, cy = (1.0f - s.center.y) * pixels;
  font->LayoutLine(s.glyph, fontSize, cx - width * 0.5f, cy + ascent * 0.5f, quads);
  const Texture* atlas = font->atlas().get();
  if (!atlas) return;
  for (const GlyphQuad& g : quads)
    for (int y = int(g.rect.y); y < int(std::ceil(g.rect.yMax())); ++y)
      for (int x = int(g.rect.x); x < int(std::ceil(g.rect.xMax())); ++x) {
        if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) continue;
        // The loops round the quad outwards, so a pixel centre can fall just outside it; the
        // clamps below keep the texel inside the atlas.
        float u = g.uv.x + (x + 0.5f - g.rect.x) / g.rect.width * g.uv.width;
        float v = g.uv.y + (y + 0.5f - g.rect.y) / g.rect.height * g.uv.height;
        int ax = std::clamp(int(u * atlas->width()), 0, atlas->width() - 1);
        int ay = std::clamp(int(v * atlas->height()), 0, atlas->height() - 1);
        Blend(t, x, y, s.color, atlas->GetPixel(ax, ay).a);
      }
}

// Icons share big pages, so a screen of icons draws in a few batches instead of one per icon.
// Each cell keeps a clear border wide enough that filtering and the smaller mip levels never
// reach the neighbour.
constexpr int kPageSize = 2048, kCellBorder = 8;

// Cells fill a page in rows, each as high as its tallest cell. A 128-pixel icon takes a 144-pixel
// cell, so 14 fit in a row. A full page is replaced by a new one, and the sprites on it keep it
// alive. False leaves the sprite untouched.
bool PlaceOnPage(const Texture& icon, Sprite& sprite) {
  static TexturePtr page;
  static int nextX = 0, nextY = 0, rowHeight = 0;
  const int w = icon.width() + 2 * kCellBorder, h = icon.height() + 2 * kCellBorder;
  if (w > kPageSize || h > kPageSize) return false;
  if (page && nextX + w > kPageSize) {
    nextX = 0;
    nextY += rowHeight;
    rowHeight = 0;
  }
  // Checked after the row wrap, which may have moved nextY too far down for this cell.
  if (!page || nextY + h > kPageSize) {
    page = std::make_shared<Texture>(kPageSize, kPageSize, "Icons/Page");
    page->Fill(Color::Clear());
    page->wrap = Texture::Wrap::Clamp;
    nextX = nextY = rowHeight = 0;
  }
  const int ox = nextX + kCellBorder, oy = nextY + kCellBorder;
  const auto& src = icon.pixels();
  auto& dst = page->pixels();
  const size_t rowBytes = size_t(icon.width()) * 4;
  for (int y = 0; y < icon.height(); ++y)
    std::copy_n(src.begin() + std::ptrdiff_t(size_t(y) * rowBytes), rowBytes,
                dst.begin() + std::ptrdiff_t((size_t(oy + y) * kPageSize + size_t(ox)) * 4));
  page->MarkChanged();
  nextX += w;
  rowHeight = std::max(rowHeight, h);
  const float inv = 1.0f / float(kPageSize);
  sprite.texture = page;
  sprite.uv = {float(ox) * inv, float(oy) * inv, float(icon.width()) * inv, float(icon.height()) * inv};
  return true;
}

}  // namespace

namespace {
int gDetail = 1;
}

void SetShapeSpriteDetail(int times) { gDetail = std::clamp(times, 1, 4); }
int ShapeSpriteDetail() { return gDetail; }

SpritePtr MakeShapeSprite(const std::string& name, int pixels, const std::vector<ShapeStroke>& strokes) {
  const int logical = std::max(4, pixels);
  pixels = logical * gDetail;
  auto tex = std::make_shared<Texture>(pixels, pixels, name);
  tex->Fill(Color::Clear());
  tex->wrap = Texture::Wrap::Clamp;
  const float px = 1.0f / float(pixels);
  for (const ShapeStroke& s : strokes) {
    if (s.kind == ShapeStroke::Kind::Glyph) {
      DrawGlyph(*tex, s);
      continue;
    }
    for (int y = 0; y < pixels; ++y)
      for (int x = 0; x < pixels; ++x) {
        // Texture rows run from the top; shapes are laid out y up.
        Vector2 uv{(x + 0.5f) * px, 1.0f - (y + 0.5f) * px};
        float d = Distance(s, uv);
        // Distance in pixels becomes coverage: 1 from half a pixel inside, 0.5 on the outline, 0
        // from half a pixel outside.
        Blend(*tex, x, y, s.color, 0.5f - d / px);
      }
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->size = {float(logical), float(logical)};
  if (!PlaceOnPage(*tex, *sprite)) {
    tex->MarkChanged();
    sprite->texture = tex;
  }
  return sprite;
}

}  // namespace engine
