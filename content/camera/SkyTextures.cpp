/*
 * Paints sky panoramas in code from a table of looks. The registered loader takes a look's name
 * out of the texture path, SkyTexture finds its row, and Paint computes each pixel: a vertical
 * gradient, then glow, stars and clouds above the horizon. Randomness comes only from hashed
 * coordinates and the look's seed, so a look paints the same picture every time.
 */
#include "content/camera/SkyTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/resources/Resources.h"

namespace content {
using namespace engine;

namespace {

struct SkyLook {
  const char* name;
  Color zenith, horizon, below;
  Color cloudLit, cloudShade;
  float cover;       // 0 clear .. 1 closed
  float glow;        // warm band along the horizon
  Color glowColor;
  bool stars;
  // Cloud octaves use seed to seed + 4, their shading seed + 7 to seed + 11, and stars seed + 99.
  uint32_t seed;
};

// Names are matched exactly against the middle part of the texture path, so renaming a row changes
// the path that loads it.
const SkyLook kLooks[] = {
    {"Day", {0.20f, 0.44f, 0.86f}, {0.70f, 0.83f, 0.96f}, {0.55f, 0.60f, 0.66f},
     {1.0f, 1.0f, 1.0f}, {0.74f, 0.78f, 0.86f}, 0.38f, 0.0f, {}, false, 11},
    {"Dawn", {0.30f, 0.40f, 0.68f}, {0.98f, 0.76f, 0.60f}, {0.55f, 0.48f, 0.48f},
     {1.0f, 0.86f, 0.78f}, {0.70f, 0.56f, 0.62f}, 0.32f, 0.45f, {1.0f, 0.62f, 0.40f}, false, 12},
    {"Dusk", {0.14f, 0.13f, 0.34f}, {0.98f, 0.48f, 0.24f}, {0.32f, 0.22f, 0.26f},
     {1.0f, 0.62f, 0.42f}, {0.42f, 0.26f, 0.40f}, 0.42f, 0.8f, {1.0f, 0.38f, 0.16f}, false, 13},
    {"Overcast", {0.56f, 0.59f, 0.63f}, {0.78f, 0.79f, 0.80f}, {0.52f, 0.53f, 0.54f},
     {0.84f, 0.85f, 0.86f}, {0.55f, 0.57f, 0.60f}, 0.88f, 0.0f, {}, false, 14},
    {"Storm", {0.16f, 0.18f, 0.22f}, {0.38f, 0.40f, 0.43f}, {0.22f, 0.23f, 0.25f},
     {0.44f, 0.46f, 0.50f}, {0.14f, 0.15f, 0.18f}, 0.95f, 0.0f, {}, false, 15},
    {"Night", {0.01f, 0.02f, 0.07f}, {0.07f, 0.10f, 0.22f}, {0.03f, 0.04f, 0.07f},
     {0.16f, 0.18f, 0.26f}, {0.05f, 0.06f, 0.10f}, 0.22f, 0.15f, {0.25f, 0.22f, 0.35f}, true, 16},
};

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
// The remainder of a negative number is negative in C++, hence the second step: x = -1 with period
// 8 gives 7. Only x wraps; the result runs from 0 to 1 inclusive.
float Lattice(int x, int y, int periodX, uint32_t seed) {
  x = ((x % periodX) + periodX) % periodX;  // wraps around the panorama's seam
  return float(Hash(uint32_t(x), uint32_t(y), seed) & 0xffff) / 65535.0f;
}
float ValueNoise(float x, float y, int periodX, uint32_t seed) {
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - float(x0), fy = y - float(y0);
  // Smoothstep flattens the blend at lattice points, which hides creases between cells; 0.25
  // becomes about 0.156.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = Lattice(x0, y0, periodX, seed), b = Lattice(x0 + 1, y0, periodX, seed);
  float c = Lattice(x0, y0 + 1, periodX, seed), d = Lattice(x0 + 1, y0 + 1, periodX, seed);
  return Mathf::LerpUnclamped(Mathf::LerpUnclamped(a, b, fx), Mathf::LerpUnclamped(c, d, fx), fy);
}
float Clouds(float u, float v, uint32_t seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  int period = 8;
  for (int o = 0; o < 5; ++o) {
    // Going once round in u crosses exactly `period` cells, so every octave closes at the seam.
    // Halving v makes the cells square in a picture twice as wide as high. Dividing by norm at the
    // end keeps the sum within 0 to 1.
    sum += ValueNoise(u * float(period), v * float(period) * 0.5f, period, seed + uint32_t(o)) * amp;
    norm += amp;
    amp *= 0.5f;
    period *= 2;
  }
  return sum / norm;
}
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

TexturePtr Paint(const SkyLook& look, int width, int height) {
  auto tex = std::make_shared<Texture>(width, height, std::string("Skybox") + look.name);
  tex->wrap = Texture::Wrap::Repeat;
  for (int y = 0; y < height; ++y) {
    float v = (float(y) + 0.5f) / float(height);
    float elevation = 1.0f - 2.0f * v;  // +1 zenith .. -1 nadir
    for (int x = 0; x < width; ++x) {
      float u = (float(x) + 0.5f) / float(width);
      Color c;
      if (elevation >= 0.0f) {
        // An exponent below 1 brings in the zenith colour quickly: at elevation 0.25 the mix is
        // already about 0.47.
        c = Mix(look.horizon, look.zenith, std::pow(elevation, 0.55f));
        if (look.glow > 0.0f) {
          // Brightest towards one side of the sky, where the sun goes down.
          float side = 0.5f + 0.5f * std::cos((u - 0.62f) * 6.2831853f);
          // The side away from the sun keeps 35% of the glow. For Dusk that is 0.8 at the horizon
          // on the bright side and 0.28 opposite.
          float band = std::exp(-elevation * 9.0f) * look.glow * (0.35f + 0.65f * side);
          c = Mix(c, look.glowColor, Mathf::Clamp01(band));
        }
        if (look.stars && elevation > 0.08f) {
          uint32_t h = Hash(uint32_t(x), uint32_t(y), look.seed + 99);
          // Lights about 3 pixels in 1024. Brightness comes from higher bits of the hash, so it
          // doesn't depend on the bits tested here. Stars are drawn before the clouds so that
          // clouds cover them.
          if ((h & 1023u) < 3u) {
            float b = 0.55f + float((h >> 10) & 255u) / 255.0f * 0.45f;
            c = Mix(c, Color(b, b, b * 1.05f), 0.9f);
          }
        }
        // Clouds thin out towards the zenith and squash near the horizon.
        float n = Clouds(u, v, look.seed);
        float threshold = 1.0f - look.cover;
        // Higher cover lowers the noise level at which cloud begins. Day, with cover 0.38, starts
        // at about 0.584 and is fully dense near 0.897; Storm starts at 0.231.
        float density = Mathf::Clamp01((n - threshold * 0.62f - 0.2f) * 3.2f);
        density *= Mathf::Clamp01(elevation * 6.0f) * (1.0f - 0.35f * elevation);
        if (density > 0.0f) {
          // A second noise field, compared with n, varies the light across the cloud. Its offset
          // may push u past 1, which Lattice wraps.
          float shade = Clouds(u + 0.013f, v + 0.02f, look.seed + 7);
          Color cloud = Mix(look.cloudShade, look.cloudLit, Mathf::Clamp01(0.35f + (shade - n) * 4.0f + elevation * 0.4f));
          c = Mix(c, cloud, density);
        }
      } else {
        // The ground colour is reached a third of the way down to the nadir.
        c = Mix(look.horizon, look.below, Mathf::Clamp01(-elevation * 3.0f));
      }
      c.a = 1.0f;
      tex->SetPixel(x, y, c);
    }
  }
  tex->MarkChanged();
  return tex;
}

}  // namespace

// Paints a new texture on each call and returns null for an unknown name.
TexturePtr SkyTexture(const std::string& name) {
  for (const SkyLook& look : kLooks)
    if (name == look.name) return Paint(look, 512, 256);
  return nullptr;
}

void RegisterSkyTextures() {
  // Painted on first load; the resources keep them.
  Resources::SetLoader<Texture>([](const std::string& path) -> TexturePtr {
    const std::string prefix = "Textures/World/Skybox", suffix = "_Texture";
    // The length test comes first so that the subtraction in the suffix check can't underflow; it
    // also rejects an empty name. "Textures/World/SkyboxDay_Texture" yields "Day".
    if (path.size() <= prefix.size() + suffix.size() || path.rfind(prefix, 0) != 0 ||
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
      return nullptr;
    return SkyTexture(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
  }, "Sky");
}

}  // namespace content
