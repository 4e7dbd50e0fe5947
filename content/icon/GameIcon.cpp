/*
 * Describes the icon once, as shapes on a 256-unit square, and renders it in two ways: as pixels,
 * by asking for the colour at many sample points, and as SVG text, by writing the same constants
 * out as elements. A moved or recoloured shape therefore changes both. The painting order, sky,
 * sun, towers, sight, is written out separately in each, so a new shape or a new order has to go
 * into both.
 */
#include "content/icon/GameIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace content {
namespace {

// Everything is laid out on a 256-unit square, as the SVG's view box.
constexpr float kUnits = 256.0f;

// Channels run from 0 to 1. There is no alpha here: coverage is reported by ColourAt's return
// value.
struct Rgb {
  float r, g, b;
};
constexpr Rgb kSkyTop{0.17f, 0.11f, 0.31f};     // #2b1b4f
constexpr Rgb kSkyBottom{0.94f, 0.48f, 0.16f};  // #f07a2a
constexpr Rgb kSun{1.0f, 0.81f, 0.35f};         // #ffcf5a
constexpr Rgb kCity{0.08f, 0.08f, 0.13f};       // #141421
constexpr Rgb kSight{1.0f, 1.0f, 1.0f};

// The corner x, y is the top left, with y growing downwards. The right and bottom edges are
// excluded, so boxes that touch never both hold a point.
struct Box {
  float x, y, w, h;
  bool Holds(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The badge: a rounded square.
constexpr Box kBadge{8, 8, 240, 240};
constexpr float kBadgeRadius = 44;
// The sun sits behind the skyline.
constexpr float kSunX = 128, kSunY = 150, kSunR = 58;
// The skyline, left to right.
constexpr Box kTowers[] = {{8, 182, 34, 66},   {40, 150, 30, 98},  {68, 196, 26, 52}, {92, 132, 28, 116},
                           {118, 170, 22, 78}, {138, 118, 32, 130}, {168, 178, 26, 70}, {192, 144, 30, 104},
                           {220, 188, 28, 60}};
// The sight: a ring with four ticks.
constexpr float kSightX = 128, kSightY = 104, kSightOuter = 70, kSightInner = 60;
// Each tick runs from 44 to 84 units from the sight's centre, so it crosses the ring, which lies
// between 60 and 70. Moving the sight means moving these too.
constexpr Box kTicks[] = {{123, 20, 10, 40}, {123, 148, 10, 40}, {44, 99, 40, 10}, {172, 99, 40, 10}};

// Clamps the point to the inner rectangle from 52 to 204 and measures the distance to it. Along a
// straight side this is at most 44; near a corner it rounds: (10, 10) is about 59 from (52, 52)
// and falls outside, (22, 22) is about 42 away and stays in.
bool InBadge(float x, float y) {
  if (!kBadge.Holds(x, y)) return false;
  const float cx = std::clamp(x, kBadge.x + kBadgeRadius, kBadge.x + kBadge.w - kBadgeRadius);
  const float cy = std::clamp(y, kBadge.y + kBadgeRadius, kBadge.y + kBadge.h - kBadgeRadius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= kBadgeRadius * kBadgeRadius;
}

// The colour at one point, and whether anything covers it.
bool ColourAt(float x, float y, Rgb& out) {
  if (!InBadge(x, y)) return false;
  // Runs from 0 at the badge's top to 1 at its bottom, not over the whole square; y 128 gives 0.5.
  const float t = (y - kBadge.y) / kBadge.h;
  out = {kSkyTop.r + (kSkyBottom.r - kSkyTop.r) * t, kSkyTop.g + (kSkyBottom.g - kSkyTop.g) * t,
         kSkyTop.b + (kSkyBottom.b - kSkyTop.b) * t};
  // From here on the last shape to hold the point wins: towers cover the sun, and the sight covers
  // everything.
  if (std::hypot(x - kSunX, y - kSunY) <= kSunR) out = kSun;
  for (const Box& b : kTowers)
    if (b.Holds(x, y)) out = kCity;
  const float d = std::hypot(x - kSightX, y - kSightY);
  bool sight = d <= kSightOuter && d >= kSightInner;
  for (const Box& b : kTicks) sight = sight || b.Holds(x, y);
  if (sight) out = kSight;
  return true;
}

// Eight bytes hold the hash, six digits and the terminator, which needs channels within 0 to 1.
// 0.08 x 255 = 20.4 rounds to 20, or 14 in hex, so kCity gives #141421.
std::string Hex(const Rgb& c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                int(std::lround(c.b * 255)));
  return buf;
}

std::string Rect(const Box& b, const std::string& fill) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "  <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" fill=\"%s\"/>\n", b.x, b.y, b.w,
                b.h, fill.c_str());
  return buf;
}

}  // namespace

std::vector<uint8_t> DrawGameIcon(int size) {
  std::vector<uint8_t> px(size_t(size) * size_t(size) * 4, 0);
  // 4 x 4 samples a pixel: smooth edges at 32 pixels as at 256.
  constexpr int kSamples = 4;
  // At 32 pixels one pixel is 8 units wide, with samples 2 units apart.
  const float unitsPerPixel = kUnits / float(size);
  for (int py = 0; py < size; ++py)
    for (int pxi = 0; pxi < size; ++pxi) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          Rgb c;
          // The half step centres the samples within the pixel, at 1/8, 3/8, 5/8 and 7/8 of its
          // width.
          const float x = (float(pxi) + (float(sx) + 0.5f) / kSamples) * unitsPerPixel;
          const float y = (float(py) + (float(sy) + 0.5f) / kSamples) * unitsPerPixel;
          if (!ColourAt(x, y, c)) continue;
          r += c.r, g += c.g, b += c.b, a += 1;
        }
      uint8_t* p = &px[(size_t(py) * size_t(size) + size_t(pxi)) * 4];
      // Colour is averaged over the covered samples alone, so edge pixels don't darken towards
      // black; that is what keeps the alpha straight. With 4 of 16 samples covered, alpha is
      // 63.75, rounded to 64. Pixels with no covered sample stay all zero.
      if (a > 0) {
        p[0] = uint8_t(std::lround(r / a * 255));
        p[1] = uint8_t(std::lround(g / a * 255));
        p[2] = uint8_t(std::lround(b / a * 255));
      }
      p[3] = uint8_t(std::lround(a / (kSamples * kSamples) * 255));
    }
  return px;
}

std::string GameIconSvg() {
  char head[512];
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
                "  <defs>\n"
                "    <linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
                "      <stop offset=\"0\" stop-color=\"%s\"/>\n"
                "      <stop offset=\"1\" stop-color=\"%s\"/>\n"
                "    </linearGradient>\n"
                "    <clipPath id=\"badge\"><rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\"/></clipPath>\n"
                "  </defs>\n",
                Hex(kSkyTop).c_str(), Hex(kSkyBottom).c_str(), kBadge.x, kBadge.y, kBadge.w, kBadge.h, kBadgeRadius);
  std::string svg = head;
  // The clip does the work InBadge does for the pixels: it rounds the sky's corners and trims the
  // outermost towers.
  svg += "  <g clip-path=\"url(#badge)\">\n";
  svg += "  " + Rect(kBadge, "url(#sky)");
  char sun[160];
  std::snprintf(sun, sizeof sun, "    <circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"%s\"/>\n", kSunX, kSunY, kSunR,
                Hex(kSun).c_str());
  svg += sun;
  for (const Box& b : kTowers) svg += "  " + Rect(b, Hex(kCity));
  char ring[200];
  // An SVG stroke is centred on its radius, so radius 65 with width 10 covers the same 60 to 70 as
  // the pixel ring.
  std::snprintf(ring, sizeof ring,
                "    <circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"none\" stroke=\"%s\" stroke-width=\"%g\"/>\n", kSightX,
                kSightY, (kSightOuter + kSightInner) / 2, Hex(kSight).c_str(), kSightOuter - kSightInner);
  svg += ring;
  for (const Box& b : kTicks) svg += "  " + Rect(b, Hex(kSight));
  svg += "  </g>\n</svg>\n";
  return svg;
}

}  // namespace content
