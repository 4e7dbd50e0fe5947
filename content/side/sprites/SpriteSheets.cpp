/*
 * Paints one 256x192 texture in code and cuts it into named sprites. Paint clears the texture,
 * draws frame by frame into 32-pixel cells through Cell, with Hero turning a Pose into one hero
 * frame, and describes the painted areas with Region. Painting and cutting are separate calls that
 * must name the same column and row, so a frame moved to another cell needs both changed. The
 * sprites share the one texture. SpriteSceneSheet runs Paint on its first call and hands out the
 * same result afterwards.
 */
#include "content/side/sprites/SpriteSheets.h"

#include <cmath>
#include <string>

#include "engine/render/Texture.h"

namespace content::side {

using namespace engine;

namespace {

constexpr int kCell = 32;
constexpr int kCols = 8, kRows = 6;

// Paints inside one 32x32 cell of the sheet; y runs down from the cell's top.
class Cell {
 public:
  Cell(Texture& t, int col, int row) : t_(t), ox_(col * kCell), oy_(row * kCell) {}
  void Rect(int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Dot(i, j, c);
  }
  void Dot(int x, int y, Color c) {
    // Rect and Disc do no range checks and rely on this one. It stops a shape that runs over the
    // edge, such as the muzzle flash at x 30 with radius 2.2, from bleeding into the next frame's
    // cell.
    if (x < 0 || y < 0 || x >= kCell || y >= kCell) return;
    t_.SetPixel(ox_ + x, oy_ + y, c);
  }
  void Disc(float cx, float cy, float r, Color c) {
    // Tests pixel centres, hence the 0.5. int() cuts toward zero, so the box is a pixel wider on
    // each side and the distance test drops the surplus.
    for (int j = int(cy - r) - 1; j <= int(cy + r) + 1; ++j)
      for (int i = int(cx - r) - 1; i <= int(cx + r) + 1; ++i)
        if ((float(i) + 0.5f - cx) * (float(i) + 0.5f - cx) + (float(j) + 0.5f - cy) * (float(j) + 0.5f - cy) <= r * r)
          Dot(i, j, c);
  }
  // A dark rim round everything painted, the pixel-art look.
  void Outline(Color c) {
    // The map of solid pixels is taken before any rim pixel is written. Testing the live texture
    // instead would count fresh rim pixels as painted and spread the rim across the cell. Alpha of
    // 0.5 or less counts as empty.
    bool solid[kCell][kCell];
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) solid[y][x] = t_.GetPixel(ox_ + x, oy_ + y).a > 0.5f;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        if (solid[y][x]) continue;
        bool edge = (x > 0 && solid[y][x - 1]) || (x < kCell - 1 && solid[y][x + 1]) || (y > 0 && solid[y - 1][x]) ||
                    (y < kCell - 1 && solid[y + 1][x]);
        if (edge) Dot(x, y, c);
      }
  }

 private:
  Texture& t_;
  int ox_, oy_;
};

const Color kInk = Color::FromBytes(34, 24, 40);
const Color kSkin = Color::FromBytes(250, 204, 160);
const Color kHair = Color::FromBytes(120, 70, 40);
const Color kJacket = Color::FromBytes(240, 140, 40);
const Color kScarf = Color::FromBytes(220, 40, 60);
const Color kTrousers = Color::FromBytes(50, 80, 170);
const Color kBoots = Color::FromBytes(90, 50, 30);
const Color kMetal = Color::FromBytes(150, 160, 175);
const Color kFlash = Color::FromBytes(255, 240, 120);

// One hero frame as pixel offsets from the standing pose. The idle table fills it by position,
// with blink as the sixth value, so the field order matters.
struct Pose {
  int bob = 0;           // body height change
  int legA = 0, legB = 0;  // foot offsets forward (+x) for the two legs
  int liftA = 0, liftB = 0;  // foot raised
  bool blink = false;
  int arm = 0;           // 0 down, 1 forward, 2 forward with flash
  int scarf = 0;         // scarf tail flutter
  bool tuck = false;     // legs drawn up (jump)
};

// Draws back to front, each part covering what it overlaps. Subtracting bob from y lifts the whole
// figure, since y runs down. Outline has to come last because it rims whatever is in the cell by
// then.
void Hero(Cell c, const Pose& p) {
  const int b = p.bob;
  // Legs and boots.
  auto leg = [&](int dx, int lift) {
    // Standing, the trousers fill rows 24 to 28 and the boots rows 29 and 30, which leaves the
    // cell's last row, 31, for the outline. A lift of 1 raises the boot by one row; tuck fixes the
    // length at 3 and ignores the lift.
    int y0 = 24 - b;
    int len = p.tuck ? 3 : 5 - lift;
    c.Rect(13 + dx, y0, 3, len, kTrousers);
    c.Rect(12 + dx, y0 + len, 5, 2, kBoots);
  };
  leg(p.legB - 1, p.liftB);
  leg(p.legA + 3, p.liftA);
  // Body.
  c.Rect(11, 15 - b, 11, 10, kJacket);
  c.Rect(11, 22 - b, 11, 2, kJacket * 0.8f);
  // Scarf with a tail behind.
  c.Rect(11, 15 - b, 11, 2, kScarf);
  c.Rect(7, 16 - b + p.scarf, 4, 2, kScarf);
  c.Rect(5, 17 - b + p.scarf * 2, 3, 2, kScarf);
  // Head and hair, facing right.
  c.Disc(17.0f, 9.5f - float(b), 6.2f, kSkin);
  c.Rect(11, 2 - b, 12, 4, kHair);
  c.Rect(10, 4 - b, 4, 5, kHair);
  c.Dot(23, 4 - b, kHair);
  if (p.blink) {
    c.Rect(18, 10 - b, 2, 1, kInk);
    c.Rect(21, 10 - b, 2, 1, kInk);
  } else {
    c.Rect(18, 9 - b, 2, 2, kInk);
    c.Rect(21, 9 - b, 2, 2, kInk);
  }
  c.Dot(21, 13 - b, Color::FromBytes(200, 90, 80));
  // Arm with the blaster.
  if (p.arm == 0) {
    c.Rect(15, 17 - b, 3, 6, kJacket * 0.85f);
    c.Rect(15, 23 - b, 3, 2, kSkin);
  } else {
    c.Rect(17, 17 - b, 7, 3, kJacket * 0.85f);
    c.Rect(24, 17 - b, 2, 3, kSkin);
    c.Rect(25, 16 - b, 5, 3, kMetal);
    if (p.arm == 2) {
      c.Disc(30.0f, 17.5f - float(b), 2.2f, kFlash);
      c.Dot(31, 17 - b, Color::White());
    }
  }
  c.Outline(kInk);
}

WorldSpritePtr Region(const TexturePtr& tex, int col, int row, const char* name, int cols = 1, int rows = 1,
                 Vector2 pivot = {0.5f, 0.0f}) {
  auto s = std::make_shared<WorldSprite>();
  s->texture = tex;
  // x, y, width and height as fractions of the texture: the hills, four columns from cell (0, 4),
  // give 0, 0.667, 0.5 and 0.167.
  s->uv = {float(col * kCell) / float(tex->width()), float(row * kCell) / float(tex->height()),
           float(cols * kCell) / float(tex->width()), float(rows * kCell) / float(tex->height())};
  s->pixelsPerUnit = 16.0f;
  s->pivot = pivot;
  s->name = name;
  return s;
}

HeroSheet Paint() {
  auto tex = std::make_shared<Texture>(kCols * kCell, kRows * kCell, "Side/SpriteSheet");
  tex->Fill(Color::Clear());
  tex->filter = Texture::Filter::Point;
  tex->wrap = Texture::Wrap::Clamp;
  tex->mipmaps = false;
  Texture& t = *tex;
  HeroSheet s;
  // Row 0: idle (4) and fire (4).
  const Pose idle[4] = {{0}, {1}, {1}, {0, 0, 0, 0, 0, true}};
  for (int i = 0; i < 4; ++i) {
    Hero(Cell(t, i, 0), idle[i]);
    s.idle.push_back(Region(tex, i, 0, "Idle"));
  }
  for (int i = 0; i < 4; ++i) {
    Pose p;
    p.arm = (i == 1 || i == 2) ? 2 : 1;
    p.bob = i == 2 ? 1 : 0;
    Hero(Cell(t, 4 + i, 0), p);
    s.fire.push_back(Region(tex, 4 + i, 0, "Fire"));
  }
  // Row 1: run (6), jump, fall.
  const int stride[6] = {-3, -1, 2, 3, 1, -2};
  // The second half of stride is the first with its signs turned, so frames 3 to 5 repeat 0 to 2
  // with the legs swapped. The forward foot is the raised one: in frame 3 leg A is at +3 with lift
  // 1, leg B at -3 with lift 0.
  for (int i = 0; i < 6; ++i) {
    Pose p;
    p.legA = stride[i];
    p.legB = -stride[i];
    p.liftA = stride[i] > 0 ? 1 : 0;
    p.liftB = stride[i] < 0 ? 1 : 0;
    p.bob = (i % 3 == 1) ? 1 : 0;
    p.scarf = i % 2;
    Hero(Cell(t, i, 1), p);
    s.run.push_back(Region(tex, i, 1, "Run"));
  }
  Pose jump;
  jump.tuck = true;
  jump.legA = 2;
  jump.legB = -1;
  jump.scarf = 1;
  Hero(Cell(t, 6, 1), jump);
  s.jump.push_back(Region(tex, 6, 1, "Jump"));
  Pose fall;
  fall.legA = -2;
  fall.legB = 2;
  fall.scarf = -1;
  Hero(Cell(t, 7, 1), fall);
  s.fall.push_back(Region(tex, 7, 1, "Fall"));
  // Row 2: the shot (2 frames), dust (3), balloon.
  for (int i = 0; i < 2; ++i) {
    Cell c(t, i, 2);
    c.Disc(16, 16, 4.5f - float(i), kFlash);
    c.Disc(16, 16, 2.5f, Color::White());
    c.Rect(6, 15, 6 + i * 2, 2, Color::FromBytes(255, 180, 60));
    s.shot.push_back(Region(tex, i, 2, "Shot", 1, 1, {0.5f, 0.5f}));
  }
  for (int i = 0; i < 3; ++i) {
    Cell c(t, 2 + i, 2);
    // The puffs grow through radius 2, 3.5 and 5 while alpha falls through 1, 0.7 and 0.4. Their
    // centres rise a pixel per frame, so the largest, centred at row 26, still ends inside the
    // cell.
    const float r = 2.0f + float(i) * 1.5f;
    const Color dust(0.85f, 0.8f, 0.7f, 1.0f - float(i) * 0.3f);
    c.Disc(12 - float(i), 28 - float(i), r, dust);
    c.Disc(20 + float(i), 28 - float(i), r * 0.8f, dust);
    s.dust.push_back(Region(tex, 2 + i, 2, "Dust"));
  }
  const Color balloonColors[1] = {Color::FromBytes(90, 200, 255)};
  {
    Cell c(t, 5, 2);
    c.Disc(16, 12, 8.5f, balloonColors[0]);
    c.Disc(13, 9, 2.5f, Color(1, 1, 1, 1));
    c.Rect(15, 21, 2, 2, balloonColors[0]);
    for (int y = 23; y < 32; ++y) c.Dot(16 + ((y / 3) % 2), y, kInk);
    c.Outline(kInk);
    s.balloon.push_back(Region(tex, 5, 2, "Balloon", 1, 1, {0.5f, 0.5f}));
  }
  // The pop: a burst of bits growing and fading.
  for (int i = 0; i < 3; ++i) {
    Cell c(t, i, 3);
    const float r = 4.0f + float(i) * 4.0f;
    for (int k = 0; k < 8; ++k) {
      // Steps of 0.785 radians, about 45 degrees, spread the eight bits evenly. They circle (16,
      // 12), the centre of the balloon's disc, and both sprites use the same pivot, so the burst
      // lines up with the balloon.
      const float a = float(k) * 0.785f;
      c.Disc(16 + std::cos(a) * r, 12 + std::sin(a) * r, 2.2f - float(i) * 0.5f,
             k % 2 ? balloonColors[0] : Color::White());
    }
    s.pop.push_back(Region(tex, i, 3, "Pop", 1, 1, {0.5f, 0.5f}));
  }
  // Scenery: a bush, a cloud (2 cells), rolling hills (4 cells), a ground tile.
  {
    Cell c(t, 3, 3);
    c.Disc(10, 24, 7, Color::FromBytes(60, 150, 70));
    c.Disc(20, 22, 9, Color::FromBytes(70, 170, 80));
    c.Disc(17, 19, 3, Color::FromBytes(110, 210, 110));
    c.Rect(0, 31, 32, 1, Color::FromBytes(60, 150, 70));
    c.Outline(Color::FromBytes(30, 80, 40));
    s.bush = Region(tex, 3, 3, "Bush");
  }
  for (int i = 0; i < 2; ++i) {
    Cell c(t, 4 + i, 3);
    c.Disc(16 - 16 * i + 12, 18, 9, Color::White());
    c.Disc(16 - 16 * i + 26, 20, 7, Color::White());
    c.Disc(16 - 16 * i + 3, 21, 6, Color::White());
    c.Rect(0, 22, 32, 5, Color::White());
  }
  s.cloud = Region(tex, 4, 3, "Cloud", 2, 1, {0.5f, 0.5f});
  for (int col = 0; col < 4; ++col) {
    Cell c(t, col, 4);
    for (int x = 0; x < kCell; ++x) {
      // gx counts across all four cells, so the curve runs on unbroken at each seam: column 1
      // starts at gx 32. The two sines add up to at most 9 either way, which keeps the top within
      // rows 1 to 19.
      const float gx = float(col * kCell + x);
      const int top = 10 + int(6.0f * std::sin(gx * 0.05f) + 3.0f * std::sin(gx * 0.13f + 1.0f));
      for (int y = top; y < kCell; ++y)
        c.Dot(x, y, y - top < 2 ? Color::FromBytes(140, 200, 140) : Color::FromBytes(100, 170, 120));
    }
  }
  s.hills = Region(tex, 0, 4, "Hills", 4, 1);
  {
    Cell c(t, 4, 4);
    c.Rect(0, 0, 32, 32, Color::FromBytes(150, 100, 60));
    c.Rect(0, 0, 32, 6, Color::FromBytes(90, 190, 80));
    c.Rect(0, 6, 32, 2, Color::FromBytes(60, 140, 60));
    // The remainders scatter the specks in a fixed pattern that stays in the cell and below the
    // grass: x is at most 28 with width 3, y runs from 12 to at most 28 with height 2.
    for (int k = 0; k < 12; ++k) c.Rect((k * 11) % 29, 12 + (k * 7) % 17, 3, 2, Color::FromBytes(120, 80, 50));
    s.ground = Region(tex, 4, 4, "Ground", 1, 1, {0.5f, 1.0f});
  }
  tex->MarkChanged();
  return s;
}

}  // namespace

const HeroSheet& SpriteSceneSheet() {
  static const HeroSheet sheet = Paint();
  return sheet;
}

}  // namespace content::side
