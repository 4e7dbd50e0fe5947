/*
 * Paints the building atlas pixel by pixel and creates the materials shared across the city. Each
 * wall colour owns one row of 32-pixel cells and the values of Cell are the columns, so painting
 * and UV lookup agree only while both use the same enum and row constants. Materials runs the
 * painting on its first call; the Atlas functions merely compute coordinates and can be called
 * before or after it.
 */
#include "content/city/CityMaterials.h"

#include <algorithm>

#include "content/textures/CityTextures.h"
#include "engine/render/Texture.h"

namespace content::city {
using namespace engine;

namespace {
// 512 / 32 gives 16 rows and 16 columns. Wall colours fill rows 0 to 11, so they can grow by two
// before they run into the roof row.
constexpr int kAtlasSize = 512;
constexpr int kCell = 32;
constexpr int kRoofRow = 14;
constexpr int kSolidRow = 15;

const Color kWalls[kWallColours] = {
    {0.62f, 0.30f, 0.24f}, {0.45f, 0.24f, 0.20f}, {0.86f, 0.80f, 0.66f}, {0.78f, 0.68f, 0.50f},
    {0.90f, 0.84f, 0.56f}, {0.70f, 0.70f, 0.68f}, {0.50f, 0.56f, 0.64f}, {0.62f, 0.74f, 0.62f},
    {0.86f, 0.60f, 0.52f}, {0.92f, 0.91f, 0.88f}, {0.52f, 0.40f, 0.30f}, {0.34f, 0.37f, 0.42f},
};
const Color kAwnings[] = {{0.75f, 0.15f, 0.12f}, {0.12f, 0.45f, 0.25f}, {0.15f, 0.30f, 0.62f},
                          {0.85f, 0.62f, 0.12f}};

// Pixel (px, py) of a cell, rows counted from the top of the image; mesh v runs bottom-up.
Vector2 CellUV(int col, int row, float px, float py) {
  return {(float(col * kCell) + px) / kAtlasSize, 1.0f - (float(row * kCell) + py) / kAtlasSize};
}
// The inset of 1.5 pixels keeps texture filtering from picking up the neighbouring cell. Cell (0,
// 0) runs from about (0.003, 0.940) to (0.060, 0.997).
FaceUV CellFace(int col, int row) {
  // Bottom-left of the cell is its lower pixel row (larger v).
  return {CellUV(col, row, 1.5f, kCell - 1.5f), CellUV(col, row, kCell - 1.5f, 1.5f)};
}

struct Painter {
  Texture& t;
  CityRandom rnd{77};
  // Fills from (x0, y0) up to but not including (x1, y1), clipped to the cell so that oversized
  // shapes can't spill into the next one. `jitter` is the full spread of brightness: 0.10 gives
  // factors from 0.95 to 1.05. A random number is used for each pixel even without jitter, so
  // adding a rectangle changes the grain of later ones.
  void Rect(int col, int row, int x0, int y0, int x1, int y1, Color c, float jitter = 0.0f) {
    for (int y = std::max(0, y0); y < std::min(kCell, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(kCell, x1); ++x) {
        float j = 1.0f + (rnd.Value() - 0.5f) * jitter;
        Color p{c.r * j, c.g * j, c.b * j, 1.0f};
        t.SetPixel(col * kCell + x, row * kCell + y, p);
      }
  }
  // A framed window; `glass` fills it, darker towards its top like a reflection.
  void Window(int col, int row, Color wall, Color glass, int x0, int y0, int x1, int y1) {
    Rect(col, row, x0 - 2, y0 - 2, x1 + 2, y1 + 2, wall * 0.55f);
    for (int y = y0; y < y1; ++y) {
      float k = 0.8f + 0.3f * float(y - y0) / float(y1 - y0);
      Rect(col, row, x0, y, x1, y + 1, glass * k);
    }
    Rect(col, row, (x0 + x1) / 2, y0, (x0 + x1) / 2 + 1, y1, wall * 0.5f);
    Rect(col, row, x0 - 3, y1 + 2, x1 + 3, y1 + 4, wall * 1.15f);  // sill
  }
};

// Lays plain wall under all columns first, then paints the details over it, so later calls must
// stay below that loop. Garage has to remain the last value of Cell, or the cells after it get no
// wall.
void PaintWallRow(Painter& p, int row, Color wall) {
  const Color dark{0.20f, 0.27f, 0.36f}, lit{0.98f, 0.86f, 0.55f}, blind{0.82f, 0.78f, 0.68f};
  for (int col = 0; col <= int(Cell::Garage); ++col) p.Rect(col, row, 0, 0, kCell, kCell, wall, 0.10f);
  p.Window(int(Cell::Window), row, wall, dark, 8, 6, 24, 24);
  p.Window(int(Cell::WindowLit), row, wall, lit, 8, 6, 24, 24);
  p.Window(int(Cell::Blinds), row, wall, dark, 8, 6, 24, 24);
  // Slats cover every second pixel row from 6 to 14, so the blind hangs over the upper part of the
  // glass and dark gaps show through.
  for (int y = 6; y < 16; y += 2) p.Rect(int(Cell::Blinds), row, 8, y, 24, y + 1, blind);
  // Shop front: awning over a wide window.
  Color awning = kAwnings[row % 4];
  p.Rect(int(Cell::Shop), row, 0, 2, kCell, 8, awning);
  p.Rect(int(Cell::Shop), row, 0, 6, kCell, 8, awning * 0.7f);
  p.Rect(int(Cell::Shop), row, 2, 10, 30, 30, Color(0.16f, 0.24f, 0.28f), 0.05f);
  p.Rect(int(Cell::Shop), row, 4, 12, 28, 16, Color(0.85f, 0.82f, 0.6f));
  // Door with a lit fanlight.
  p.Rect(int(Cell::Door), row, 9, 6, 23, kCell, wall * 0.5f);
  p.Rect(int(Cell::Door), row, 11, 8, 21, 12, lit * 0.9f);
  p.Rect(int(Cell::Door), row, 11, 13, 21, kCell, Color(0.30f, 0.20f, 0.14f), 0.08f);
  // Curtain wall glass.
  Color glass{0.30f, 0.46f, 0.58f}, glassLit{0.78f, 0.80f, 0.62f};
  for (int c : {int(Cell::Glass), int(Cell::GlassLit)}) {
    p.Rect(c, row, 0, 0, kCell, kCell, wall * 0.6f);
    for (int y = 3; y < kCell - 1; ++y)
      p.Rect(c, row, 1, y, kCell - 1, y + 1,
             (c == int(Cell::Glass) ? glass : glassLit) * (0.75f + 0.35f * float(y) / kCell));
    p.Rect(c, row, 15, 3, 17, kCell, wall * 0.55f);
  }
  p.Rect(int(Cell::Ledge), row, 0, 0, kCell, kCell, wall * 0.78f, 0.06f);
  p.Rect(int(Cell::Ledge), row, 0, 0, kCell, 4, wall * 1.1f);
  for (int y = 4; y < kCell; y += 3) p.Rect(int(Cell::Garage), row, 2, y, 30, y + 1, Color(0.45f, 0.46f, 0.48f));
  // Painted after the slats because it darkens the topmost one, at row 4.
  p.Rect(int(Cell::Garage), row, 2, 4, 30, 4 + 1, Color(0.3f, 0.3f, 0.32f));
}

TexturePtr PaintAtlas() {
  auto t = std::make_shared<Texture>(kAtlasSize, kAtlasSize, "CityAtlas");
  t->Fill(Color::White());
  Painter p{*t};
  for (int row = 0; row < kWallColours; ++row) PaintWallRow(p, row, kWalls[row]);
  p.Rect(int(Roof::Gravel), kRoofRow, 0, 0, kCell, kCell, Color(0.46f, 0.45f, 0.43f), 0.3f);
  p.Rect(int(Roof::Tar), kRoofRow, 0, 0, kCell, kCell, Color(0.22f, 0.22f, 0.24f), 0.15f);
  p.Rect(int(Roof::Concrete), kRoofRow, 0, 0, kCell, kCell, Color(0.66f, 0.65f, 0.62f), 0.12f);
  p.Rect(int(Roof::Metal), kRoofRow, 0, 0, kCell, kCell, Color(0.55f, 0.58f, 0.60f), 0.05f);
  for (int x = 2; x < kCell; x += 6) p.Rect(int(Roof::Metal), kRoofRow, x, 0, x + 1, kCell, Color(0.4f, 0.42f, 0.45f));
  p.Rect(0, kSolidRow, 0, 0, kCell, kCell, Color::White());
  // Comes after the last pixel, so the texture is marked as changed with its finished contents.
  t->MarkChanged();
  return t;
}

MaterialPtr Textured(const char* name, TexturePtr tex) {
  return Material::Create(name, Color::White(), std::move(tex));
}
}  // namespace

FaceUV AtlasCell(int wallColour, Cell cell) {
  // The double remainder wraps any number into a valid row, negative ones too: 14 becomes 2 and -1
  // becomes 11.
  return CellFace(int(cell), ((wallColour % kWallColours) + kWallColours) % kWallColours);
}
FaceUV AtlasRoof(Roof roof) { return CellFace(int(roof), kRoofRow); }
// Both corners are the same point in the middle of the white cell, so a face of any size samples
// plain white.
FaceUV AtlasWhite() {
  Vector2 c = CellUV(0, kSolidRow, kCell * 0.5f, kCell * 0.5f);
  return {c, c};
}

// The static is filled once, on the first call, and later calls return the same set. Its pointers
// lead to shared materials, so changing one shows on everything that uses it.
const CityMaterials& Materials() {
  static const CityMaterials m = [] {
    CityMaterials c;
    c.atlas = Textured("CityAtlas", PaintAtlas());
    c.road = Textured("Road", RoadTexture(128, 2));
    c.pavement = Textured("Pavement", PavementTexture(128, 3));
    c.grass = Textured("Grass", GrassTexture(128, 4));
    c.concrete = Material::Create("Concrete", Color(0.62f, 0.62f, 0.60f), PavementTexture(128, 9));
    c.water = Material::Create("Water", Color(0.16f, 0.36f, 0.46f));
    c.water->emissionColor = {0.02f, 0.05f, 0.07f, 1.0f};
    c.glow = Material::Create("LampGlow", Color(1.0f, 0.92f, 0.7f));
    c.glow->emissionColor = {0.9f, 0.75f, 0.45f, 1.0f};
    return c;
  }();
  return m;
}

}  // namespace content::city
