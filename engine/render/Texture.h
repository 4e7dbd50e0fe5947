#pragma once
// An RGBA8 image in memory; the renderer uploads it on first use and again after `version`
// changes. Procedural textures, sprites and glyph atlases are all of this kind.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Texture {
 public:
  Texture(int width, int height, std::string name = "");
  ~Texture();
  Texture(const Texture& o);  // the copy gets its own GPU texture
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  std::vector<uint8_t>& pixels() { return pixels_; }  // width * height * 4, rows from the top
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  void SetPixel(int x, int y, Color c);
  Color GetPixel(int x, int y) const;
  void Fill(Color c);
  // Call after editing pixels so the renderer uploads them again.
  void MarkChanged() { ++version_; }
  uint32_t version() const { return version_; }

  enum class Filter { Point, Bilinear };
  enum class Wrap { Repeat, Clamp };
  Filter filter = Filter::Bilinear;
  Wrap wrap = Wrap::Repeat;
  bool mipmaps = true;

  // Owned by the render back end.
  uint32_t gpuHandle = 0;
  uint32_t gpuVersion = 0;
  uint32_t gpuContext = 0;  // which context the handle belongs to

 private:
  int width_, height_;
  std::string name_;
  std::vector<uint8_t> pixels_;
  uint32_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
