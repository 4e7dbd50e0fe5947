/*
 * Loads a TrueType face on first request, measures and wraps text with it, and turns lines into
 * textured quads. Measuring reads metrics straight from the font data, while LayoutLine also goes
 * through FindOrBake, which packs missing glyphs into the atlas shelf by shelf and caches them by
 * code point and pixel size. LineWidth and LayoutLine walk a string the same way, kerning first
 * and then advance, so measured widths agree with where glyphs land. The font bytes have to live
 * as long as the face, because stb_truetype reads them in place.
 */
#include "engine/render/Font.h"

#include <stb_truetype.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/FontFiles.h"

namespace engine {

struct Font::Info {
  stbtt_fontinfo info;
};

namespace {
constexpr int kAtlasSize = 1024;
}

// Needs i < s.size(). A broken sequence stops before the offending byte, so decoding resumes there
// instead of swallowing a good character.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // The mask keeps the payload bits of the lead byte. For C3 A9, extra is 1, so C3 & 1F gives 3,
  // and (3 << 6) | 29 gives E9.
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

Font* Font::Get(bool bold) {
  static std::unique_ptr<Font> faces[2];
  static bool tried[2] = {false, false};
  int i = bold ? 1 : 0;
  if (!tried[i]) {
    // Set before loading, so a failed load is logged once and later calls return null without
    // touching the disk.
    tried[i] = true;
    const std::string name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::string tried;
    const std::string path = FontFiles::Find(name, tried);
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (path.empty()) {
      Debug::LogError("[Font] cannot find " + name + " (looked in " + tried + "); install the DejaVu fonts");
    } else if (data.empty()) {
      Debug::LogError("[Font] cannot read " + path);
    } else {
      std::unique_ptr<Font> font(new Font(std::move(data)));
      if (font->info_) faces[i] = std::move(font);
      else Debug::LogError("[Font] not a font: " + path);
    }
  }
  return faces[i].get();
}

Font::Font(std::vector<unsigned char> data) : data_(std::move(data)) {
  auto info = std::make_unique<Info>();
  // The info keeps a pointer into data_, so data_ must not be resized or replaced afterwards. When
  // parsing fails info_ stays null, which is how Get recognises a file that is not a font.
  if (stbtt_InitFont(&info->info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)))
    info_ = std::move(info);
  atlas_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize, "FontAtlas");
  atlas_->mipmaps = false;
  atlas_->wrap = Texture::Wrap::Clamp;
  ResetAtlas();
}

// Defined here because unique_ptr needs the complete Info type to destroy it.
Font::~Font() = default;

// Colour is white everywhere and only alpha carries glyph coverage, so the vertex colour tints the
// text. The glyph cache has to be emptied along with the pixels, as its uv rectangles point into
// them.
void Font::ResetAtlas() {
  auto& px = atlas_->pixels();
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = px[i + 1] = px[i + 2] = 255;
    px[i + 3] = 0;
  }
  glyphs_.clear();
  shelfX_ = shelfY_ = 1;
  shelfH_ = 0;
  atlas_->MarkChanged();
}

// Sizes are em sizes, so ascent minus descent need not equal the font size.
static float Scale(const stbtt_fontinfo& f, float size) { return stbtt_ScaleForMappingEmToPixels(&f, size); }

float Font::Ascent(float size) const {
  int a, d, g;
  stbtt_GetFontVMetrics(&info_->info, &a, &d, &g);
  return a * Scale(info_->info, size);
}
float Font::Descent(float size) const {
  int a, d, g;
  stbtt_GetFontVMetrics(&info_->info, &a, &d, &g);
  return d * Scale(info_->info, size);
}
float Font::LineGap(float size) const {
  int a, d, g;
  stbtt_GetFontVMetrics(&info_->info, &a, &d, &g);
  return g * Scale(info_->info, size);
}
float Font::Advance(uint32_t cp, float size) const {
  int adv, lsb;
  stbtt_GetCodepointHMetrics(&info_->info, int(cp), &adv, &lsb);
  return adv * Scale(info_->info, size);
}
float Font::Kerning(uint32_t a, uint32_t b, float size) const {
  return stbtt_GetCodepointKernAdvance(&info_->info, int(a), int(b)) * Scale(info_->info, size);
}

// A prev of 0 means there is no left neighbour yet, so the first character gets no kerning.
float Font::LineWidth(std::string_view line, float size) const {
  float w = 0.0f;
  uint32_t prev = 0;
  for (size_t i = 0; i < line.size();) {
    uint32_t cp = NextCodepoint(line, i);
    if (prev) w += Kerning(prev, cp, size);
    w += Advance(cp, size);
    prev = cp;
  }
  return w;
}

Vector2 Font::Measure(std::string_view text, float fontSize, bool bold) {
  Font* f = Get(bold);
  if (!f || text.empty()) return {0, 0};
  float w = 0.0f;
  int lines = 1;
  size_t start = 0;
  // Runs one step past the end so the last line is measured without a closing newline. "a\nb"
  // counts 2 lines, and a trailing newline adds an empty one.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      w = std::max(w, f->LineWidth(text.substr(start, i - start), fontSize));
      if (i < text.size()) ++lines;
      start = i + 1;
    }
  }
  float lh = LineHeight(fontSize, bold);
  return {w, f->Ascent(fontSize) - f->Descent(fontSize) + lh * float(lines - 1)};
}

float Font::LineHeight(float fontSize, bool bold) {
  Font* f = Get(bold);
  if (!f) return fontSize;
  return f->Ascent(fontSize) - f->Descent(fontSize) + f->LineGap(fontSize);
}

// Greedy fill: words join the current line until the trial string is too wide. Without a face or
// with a width of 0 or less, only newlines break the text.
std::vector<std::string> Font::WrapLines(std::string_view text, float fontSize, bool bold,
                                         float maxWidth) {
  std::vector<std::string> out;
  Font* f = Get(bold);
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i != text.size() && text[i] != '\n') continue;
    std::string_view para = text.substr(start, i - start);
    start = i + 1;
    if (!f || maxWidth <= 0.0f) {
      out.emplace_back(para);
      continue;
    }
    std::string line;
    size_t w = 0;
    while (w <= para.size()) {
      size_t sp = para.find(' ', w);
      std::string_view word = para.substr(w, sp == std::string_view::npos ? std::string_view::npos : sp - w);
      std::string trial = line.empty() ? std::string(word) : line + " " + std::string(word);
      // An empty line accepts any word, so a word wider than maxWidth gets a line of its own
      // rather than looping or vanishing.
      if (!line.empty() && f->LineWidth(trial, fontSize) > maxWidth) {
        out.push_back(line);
        line = std::string(word);
      } else {
        line = std::move(trial);
      }
      if (sp == std::string_view::npos) break;
      w = sp + 1;
    }
    out.push_back(line);
  }
  return out;
}

// The returned pointer stays good until ResetAtlas clears the map. Null means the glyph is too big
// for the atlas.
const Font::Glyph* Font::FindOrBake(uint32_t cp, int pixelSize) {
  GlyphKey key{cp, uint16_t(std::clamp(pixelSize, 1, 512))};
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return &it->second;
  const stbtt_fontinfo& fi = info_->info;
  float scale = Scale(fi, float(key.pixelSize));
  int x0, y0, x1, y1;
  stbtt_GetCodepointBitmapBox(&fi, int(cp), scale, scale, &x0, &y0, &x1, &y1);
  int w = x1 - x0, h = y1 - y0;
  Glyph g{};
  g.x0 = float(x0);
  g.y0 = float(y0);
  g.x1 = float(x1);
  g.y1 = float(y1);
  if (w > 0 && h > 0) {
    // This also bounds the retry below: whatever passes here fits an empty atlas, so the recursion
    // goes one level deep at most.
    if (w + 2 > kAtlasSize || h + 2 > kAtlasSize) return nullptr;
    // Opens a new shelf when the row is used up. At shelfX_ 1000 a glyph 30 wide would need 1031
    // of 1024 texels. The extra texel keeps neighbours from bleeding together under filtering.
    if (shelfX_ + w + 1 > kAtlasSize) {
      shelfX_ = 1;
      shelfY_ += shelfH_ + 1;
      shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > kAtlasSize) {
      // Full: start over; glyphs come back on demand.
      ResetAtlas();
      return FindOrBake(cp, pixelSize);
    }
    std::vector<unsigned char> bmp(size_t(w) * size_t(h));
    stbtt_MakeCodepointBitmap(&fi, bmp.data(), w, h, w, scale, scale, int(cp));
    auto& px = atlas_->pixels();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        px[(size_t(shelfY_ + y) * kAtlasSize + size_t(shelfX_ + x)) * 4 + 3] = bmp[size_t(y * w + x)];
    g.uv = {float(shelfX_) / kAtlasSize, float(shelfY_) / kAtlasSize, float(w) / kAtlasSize,
            float(h) / kAtlasSize};
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    atlas_->MarkChanged();
  }
  // Blank glyphs such as the space are cached too, with an empty box that LayoutLine skips.
  return &glyphs_.emplace(key, g).first->second;
}

void Font::LayoutLine(std::string_view line, float fontSize, float x, float baseline,
                      std::vector<GlyphQuad>& out) {
  // Glyphs are baked at whole pixel sizes and stretched by k: size 16.4 uses the 16 pixel bake
  // with k = 1.025.
  int px = std::max(1, int(std::lround(fontSize)));
  float k = fontSize / float(px);
  uint32_t prev = 0;
  for (size_t i = 0; i < line.size();) {
    uint32_t cp = NextCodepoint(line, i);
    if (prev) x += Kerning(prev, cp, fontSize);
    if (const Glyph* g = FindOrBake(cp, px); g && g->x1 > g->x0) {
      // The pen is rounded only for placing the quad. x itself keeps its fraction, so rounding
      // errors do not add up along the line.
      out.push_back({{std::round(x) + g->x0 * k, std::round(baseline) + g->y0 * k,
                      (g->x1 - g->x0) * k, (g->y1 - g->y0) * k},
                     g->uv});
    }
    x += Advance(cp, fontSize);
    prev = cp;
  }
}

}  // namespace engine
