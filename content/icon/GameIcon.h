#pragma once
// The game's icon, drawn by code: a dusk sky over the city's skyline with a sight ring. The
// same shapes give the PNGs of every size, the SVG and the window's icon, so they all match.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

// size x size RGBA pixels, rows from the top, straight (not premultiplied) alpha.
std::vector<uint8_t> DrawGameIcon(int size);
// The same icon as an SVG document (a 256 x 256 view box).
std::string GameIconSvg();

}  // namespace content
