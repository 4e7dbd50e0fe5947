/*
 * Keeps an image as one byte array, four bytes a pixel, row after row. Single pixels are converted
 * from and to float colours, while Fill writes the array in bulk and raises the version itself.
 * The destructor hands the GPU texture back.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/GpuRelease.h"

namespace engine {

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(1, width)), height_(std::max(1, height)), name_(std::move(name)),
      pixels_(size_t(width_) * size_t(height_) * 4, 255) {}

// The GPU fields and version_ keep their defaults, so the copy does not release the source's
// handle later.
Texture::Texture(const Texture& o)
    : filter(o.filter), wrap(o.wrap), mipmaps(o.mipmaps), width_(o.width_), height_(o.height_),
      name_(o.name_), pixels_(o.pixels_) {}

Texture::~Texture() {
  // A handle means something only in the context that made it; in another one the same number
  // could be a different texture.
  if (gpuHandle && gpuContext == GpuRelease::context) GpuRelease::Texture(gpuHandle);
}

// Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5, then 128.
static uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::Fill(Color c) {
  // One pixel's bytes, then copies: a big page filled pixel by pixel is slow in an unoptimised build.
  const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  if (px[0] == px[1] && px[1] == px[2] && px[2] == px[3]) {
    std::fill(pixels_.begin(), pixels_.end(), px[0]);
  } else {
    std::copy_n(px, 4, pixels_.begin());
    // The filled part doubles each round: 7 pixels (28 bytes) take copies of 4, 8 and 12 bytes.
    for (size_t done = 4; done < pixels_.size(); done *= 2)
      std::copy_n(pixels_.begin(), std::min(done, pixels_.size() - done), pixels_.begin() + std::ptrdiff_t(done));
  }
  MarkChanged();
}

}  // namespace engine
