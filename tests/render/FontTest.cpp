// Text measuring works from the font file alone, as the interface layout needs it headless.
#include <gtest/gtest.h>

#include "engine/render/Font.h"

using namespace engine;

// Checks measuring, wrapping and UTF-8 decoding by comparing results with one another rather than
// with fixed glyph sizes. The measuring and wrapping tests first ask Font::Get(false) for a font
// and skip when there is none. The decoding test needs no font and runs everywhere.
TEST(Font, MeasureGrowsWithTextSizeAndLines) {
  if (!Font::Get(false)) GTEST_SKIP() << "DejaVu fonts not installed";
  Vector2 a = Font::Measure("Score", 20);
  Vector2 b = Font::Measure("Score 1000", 20);
  Vector2 big = Font::Measure("Score", 40);
  EXPECT_GT(a.x, 20);
  EXPECT_GT(b.x, a.x);
  EXPECT_NEAR(big.x, a.x * 2, 2.0f);
  EXPECT_GE(Font::Measure("Score", 20, true).x, a.x);
  Vector2 two = Font::Measure("Score\nCash", 20);
  // Taking the one-line height away leaves just the step from one line to the next.
  EXPECT_NEAR(two.y - a.y, Font::LineHeight(20), 0.5f);
  EXPECT_EQ(Font::Measure("", 20).x, 0);
  // Non-ASCII text measures by code point, not by byte.
  EXPECT_NEAR(Font::Measure("\xC3\xA9", 20).x, Font::Measure("e", 20).x, 1.5f);
}

TEST(Font, WrapKeepsLinesInsideTheWidth) {
  if (!Font::Get(false)) GTEST_SKIP() << "DejaVu fonts not installed";
  std::string text = "Destroy the three gas trucks before the timer runs out";
  auto lines = Font::WrapLines(text, 16, false, 150);
  EXPECT_GT(lines.size(), 2u);
  for (const auto& l : lines) EXPECT_LE(Font::Measure(l, 16).x, 150.5f) << l;
  EXPECT_EQ(Font::WrapLines("a\nb", 16, false, 1000).size(), 2u);
}

TEST(Font, Utf8Decoding) {
  struct Case {
    std::string s;
    std::vector<uint32_t> cps;
  } cases[] = {{"Ab", {'A', 'b'}}, {"\xC3\xA9", {0xE9}}, {"\xE2\x82\xAC", {0x20AC}},
               {"\xF0\x9F\x98\x80", {0x1F600}}, {"\xC3", {0xFFFD}}, {"\x80z", {0xFFFD, 'z'}}};
  for (const auto& c : cases) {
    std::vector<uint32_t> got;
    // NextCodepoint moves i on by itself, so the loop has no step of its own. A cut-off or stray
    // byte gives 0xFFFD and decoding goes on after it: "\x80z" gives 0xFFFD, then 'z'.
    for (size_t i = 0; i < c.s.size();) got.push_back(NextCodepoint(c.s, i));
    EXPECT_EQ(got, c.cps);
  }
}
