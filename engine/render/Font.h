#pragma once
// Text from the DejaVu fonts through stb_truetype. Measuring needs only the font file, so it
// works in the null back end; drawing uses a glyph atlas texture filled on demand.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct GlyphQuad {
  Rect rect;  // pixels, y down
  Rect uv;    // in the atlas, v from the top
};

class Font {
 public:
  // The regular and the bold face, loaded once; null when the font file is missing.
  static Font* Get(bool bold);
  // Size of the text laid out on one line per "\n" (no wrapping), in pixels.
  static Vector2 Measure(std::string_view text, float fontSize, bool bold = false);
  // Distance between baselines of two lines.
  static float LineHeight(float fontSize, bool bold = false);
  // Lines broken at spaces to fit maxWidth (and at "\n").
  static std::vector<std::string> WrapLines(std::string_view text, float fontSize, bool bold,
                                            float maxWidth);

  float Ascent(float fontSize) const;
  float Descent(float fontSize) const;   // negative
  float LineGap(float fontSize) const;
  float Advance(uint32_t codepoint, float fontSize) const;
  float Kerning(uint32_t a, uint32_t b, float fontSize) const;
  float LineWidth(std::string_view line, float fontSize) const;

  // Appends quads of one line starting at the baseline point (x, baseline). Glyphs not yet in
  // the atlas are rasterised into it.
  void LayoutLine(std::string_view line, float fontSize, float x, float baseline,
                  std::vector<GlyphQuad>& out);
  const TexturePtr& atlas() const { return atlas_; }

  ~Font();

 private:
  explicit Font(std::vector<unsigned char> data);
  struct GlyphKey {
    uint32_t codepoint;
    uint16_t pixelSize;
    bool operator==(const GlyphKey&) const = default;
  };
  struct GlyphKeyHash {
    size_t operator()(const GlyphKey& k) const { return (size_t(k.codepoint) << 16) ^ k.pixelSize; }
  };
  struct Glyph {
    Rect uv;
    float x0, y0, x1, y1;  // box relative to the pen at the baseline, pixels at pixelSize
  };
  const Glyph* FindOrBake(uint32_t cp, int pixelSize);
  void ResetAtlas();

  std::vector<unsigned char> data_;
  struct Info;
  std::unique_ptr<Info> info_;
  TexturePtr atlas_;
  std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs_;
  int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
};

// Decodes one UTF-8 code point from s at i and moves i past it (U+FFFD for bad bytes).
uint32_t NextCodepoint(std::string_view s, size_t& i);

}  // namespace engine
