/*
 * Paints textures pixel by pixel in memory instead of loading images. Each recipe allocates a
 * texture, fills it row by row, in some cases draws details over that fill, and calls MarkChanged
 * before returning it. Noisy recipes own a local generator, so calls share no state, but the
 * pixels depend on the order in which random numbers are drawn. RegisterCityTextures installs a
 * loader that turns a resource path into a call to one recipe.
 */
#include "content/textures/CityTextures.h"

#include <string>

#include "engine/resources/Resources.h"

namespace content {
using engine::Color;
using engine::Texture;
using engine::TexturePtr;

namespace {

// Small deterministic noise so every recipe gives the same pixels for a seed.
struct Noise {
  uint32_t s;
  // Xorshift never leaves a zero state, so the + 1 gives seed 0 a usable start.
  explicit Noise(uint32_t seed) : s(seed * 2654435761u + 1u) {}
  float Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // Keeps the low 24 bits, giving a value from 0 to 1 with both ends possible.
    return float(s & 0xFFFFFF) / float(0xFFFFFF);
  }
};

Color Jitter(Color c, float amount, Noise& n) {
  float k = 1.0f + (n.Next() - 0.5f) * amount;
  return {c.r * k, c.g * k, c.b * k, c.a};
}

// x1 and y1 are exclusive, and an empty or reversed range draws nothing.
void FillRect(Texture& t, int x0, int y0, int x1, int y1, Color c) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) t.SetPixel(x, y, c);
}

}  // namespace

TexturePtr FacadeTexture(Color wall, int floors, int columns, uint32_t seed, int size) {
  auto t = std::make_shared<Texture>(size, size, "Facade");
  Noise n(seed);
  // The wall takes one draw per pixel before any window does, so changing the size also changes
  // which windows are lit.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) t->SetPixel(x, y, Jitter(wall, 0.08f, n));
  floors = std::max(1, floors);
  columns = std::max(1, columns);
  // The clamps above keep these divisions from dividing by zero. Size 128 with 4 floors and 3
  // columns gives cells 32 high and about 42.7 wide.
  float fh = float(size) / floors, cw = float(size) / columns;
  for (int f = 0; f < floors; ++f) {
    int sillY = int((f + 1) * fh) - 2;
    FillRect(*t, 0, sillY, size, sillY + 2, wall * 0.7f);
    for (int c = 0; c < columns; ++c) {
      // For the first cell of that example the glass covers columns 9 to 32 and rows 8 to 24, and
      // the sill rows 30 and 31.
      int x0 = int(c * cw + cw * 0.22f), x1 = int((c + 1) * cw - cw * 0.22f);
      int y0 = int(f * fh + fh * 0.25f), y1 = int((f + 1) * fh - fh * 0.2f);
      bool lit = n.Next() < 0.3f;
      Color glass = lit ? Color(0.95f, 0.85f, 0.55f) : Color(0.22f, 0.30f, 0.38f);
      // The frame is one pixel larger on each side and must come before the glass, which covers
      // its middle.
      FillRect(*t, x0 - 1, y0 - 1, x1 + 1, y1 + 1, wall * 0.55f);
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          float sheen = float(y - y0) / float(std::max(1, y1 - y0));
          // Unlit glass fades from 1.2 times its colour at y0 to about 0.8 at the last row; lit
          // glass stays flat.
          t->SetPixel(x, y, lit ? glass : glass * (1.2f - sheen * 0.4f));
        }
      FillRect(*t, (x0 + x1) / 2, y0, (x0 + x1) / 2 + 1, y1, wall * 0.5f);
    }
  }
  t->MarkChanged();
  return t;
}

TexturePtr RoadTexture(int size, uint32_t seed) {
  auto t = std::make_shared<Texture>(size, size, "Road");
  Noise n(seed);
  Color asphalt{0.2f, 0.2f, 0.22f};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) t->SetPixel(x, y, Jitter(asphalt, 0.25f, n));
  int edge = size / 16, line = std::max(1, size / 48);
  Color white{0.85f, 0.85f, 0.8f}, yellow{0.9f, 0.75f, 0.2f};
  FillRect(*t, edge, 0, edge + line, size, white);
  FillRect(*t, size - edge - line, 0, size - edge, size, white);
  // Four dashes, each followed by an equal gap, fill the tile, so the pattern carries on when it
  // repeats along V.
  for (int y = 0; y < size; y += size / 4)
    FillRect(*t, size / 2 - line, y, size / 2 + line, y + size / 8, yellow);
  t->MarkChanged();
  return t;
}

TexturePtr PavementTexture(int size, uint32_t seed) {
  auto t = std::make_shared<Texture>(size, size, "Pavement");
  Noise n(seed);
  Color slab{0.62f, 0.6f, 0.56f};
  int cell = std::max(4, size / 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Joints lie only on the first row and column of each cell, so repeated tiles do not double
      // them at the seam. Joint pixels take no draw.
      bool joint = (x % cell) == 0 || (y % cell) == 0;
      t->SetPixel(x, y, joint ? slab * 0.6f : Jitter(slab, 0.12f, n));
    }
  t->MarkChanged();
  return t;
}

TexturePtr GrassTexture(int size, uint32_t seed) {
  auto t = std::make_shared<Texture>(size, size, "Grass");
  Noise n(seed);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // A single draw moves all the channels together, from dark to light green.
      float k = n.Next();
      t->SetPixel(x, y, Color(0.25f + k * 0.1f, 0.48f + k * 0.15f, 0.18f + k * 0.05f));
    }
  t->MarkChanged();
  return t;
}

TexturePtr MetalTexture(int size, uint32_t seed) {
  auto t = std::make_shared<Texture>(size, size, "Metal");
  Noise n(seed);
  Color base{0.55f, 0.58f, 0.62f};
  int panel = std::max(8, size / 2);
  for (int y = 0; y < size; ++y) {
    // One draw per row, not per pixel, makes the streaks run along x.
    float streak = 0.95f + n.Next() * 0.1f;
    for (int x = 0; x < size; ++x) {
      Color c = base * streak;
      if (x % panel == 0 || y % panel == 0) c = base * 0.5f;
      int rx = x % panel, ry = y % panel;
      // Rivets sit 4 pixels in from the panel's corners, at offsets 4 and 60 for a 64-pixel panel.
      if ((rx == 4 || rx == panel - 4) && (ry == 4 || ry == panel - 4)) c = base * 1.3f;
      t->SetPixel(x, y, c);
    }
  }
  t->MarkChanged();
  return t;
}

TexturePtr SoftDotTexture(int size) {
  auto t = std::make_shared<Texture>(size, size, "SoftDot");
  float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Measures from pixel centres, so the dot is symmetric; d is 0 at the middle and 1 at the
      // rim.
      float d = std::sqrt((x + 0.5f - r) * (x + 0.5f - r) + (y + 0.5f - r) * (y + 0.5f - r)) / r;
      float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      // Squaring softens the falloff: halfway out, alpha is 0.25.
      t->SetPixel(x, y, Color(1, 1, 1, a * a));
    }
  // Clamping stops filtering from mixing in the opposite edge.
  t->wrap = Texture::Wrap::Clamp;
  t->MarkChanged();
  return t;
}

TexturePtr SkyGradientTexture(Color top, Color horizon, Color ground, int height) {
  auto t = std::make_shared<Texture>(4, height, "SkyGradient");
  for (int y = 0; y < height; ++y) {
    float v = float(y) / float(height - 1);
    // The square holds the top colour longer: at v = 0.25 the blend is only a quarter of the way
    // to the horizon. Both halves meet at the horizon colour.
    Color c = v < 0.5f ? Color::Lerp(top, horizon, std::pow(v * 2.0f, 2.0f))
                       : Color::Lerp(horizon, ground, (v - 0.5f) * 2.0f);
    for (int x = 0; x < 4; ++x) t->SetPixel(x, y, c);
  }
  t->MarkChanged();
  return t;
}

void RegisterCityTextures() {
  engine::Resources::SetLoader<Texture>([](const std::string& path) -> TexturePtr {
    const std::string prefix = "Textures/City/";
    if (path.rfind(prefix, 0) != 0) return nullptr;
    std::string name = path.substr(prefix.size());
    static const Color walls[] = {{0.78f, 0.72f, 0.62f}, {0.62f, 0.38f, 0.30f}, {0.55f, 0.6f, 0.65f},
                                  {0.85f, 0.82f, 0.75f}, {0.45f, 0.5f, 0.42f}, {0.7f, 0.55f, 0.4f}};
    // The exact length and digit range keep the index inside walls. Facade4 gets 5 floors, 3
    // columns and seed 14.
    if (name.rfind("Facade", 0) == 0 && name.size() == 7 && name[6] >= '0' && name[6] <= '5') {
      int i = name[6] - '0';
      return FacadeTexture(walls[i], 4 + i % 3, 3 + i % 2, uint32_t(10 + i));
    }
    if (name == "Road") return RoadTexture();
    if (name == "Pavement") return PavementTexture();
    if (name == "Grass") return GrassTexture();
    if (name == "Metal") return MetalTexture();
    if (name == "SoftDot") return SoftDotTexture();
    return nullptr;
  }, "City");
}

}  // namespace content
