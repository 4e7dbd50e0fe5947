// Writes the game's icon for the desktop: MakeIcons OUT_FOLDER makes
// OUT_FOLDER/hicolor/<n>x<n>/apps/gorsan.png for each size and hicolor/scalable/apps/gorsan.svg.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stb_image_write.h>

#include "content/icon/GameIcon.h"

// Returns 2 for wrong arguments and 1 when a PNG or the SVG cannot be written. It stops at the
// first PNG that fails, leaving the sizes already written in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path out = fs::path(argv[1]) / "hicolor";
  for (int size : {256, 128, 64, 48, 32}) {
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    const fs::path folder = out / dim / "apps";
    fs::create_directories(folder);
    const auto px = content::DrawGameIcon(size);
    // The last argument is the length of a row in bytes, four for each pixel with no padding: 128
    // for the 32-pixel icon.
    if (!stbi_write_png((folder / "gorsan.png").c_str(), size, size, 4, px.data(), size * 4)) {
      std::fprintf(stderr, "cannot write %s\n", (folder / "gorsan.png").c_str());
      return 1;
    }
  }
  fs::create_directories(out / "scalable/apps");
  std::ofstream svg(out / "scalable/apps/gorsan.svg");
  svg << content::GameIconSvg();
  return svg.good() ? 0 : 1;
}
