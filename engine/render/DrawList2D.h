#pragma once
// What the interface layer hands to the renderer each frame: textured or coloured quads and
// text runs in screen pixels (origin top-left, y down), drawn in order after the 3D scene.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

struct Quad2D {
  Rect rect;                   // pixels
  Color color = Color::White();
  TexturePtr texture;          // null draws flat colour
  Rect uv{0, 0, 1, 1};         // normalised, v from the top
  float rotation = 0.0f;       // degrees around the rect centre
  // Radial or horizontal fill in 0..1 (1 draws all); images with a fill amount use it.
  float fill = 1.0f;
  enum class FillMethod { None, Horizontal, Vertical, Radial360 } fillMethod = FillMethod::None;
};

struct Text2D {
  std::string text;            // UTF-8
  Rect rect;                   // pixels, the box the text is laid out in
  float fontSize = 16.0f;      // pixels
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool outline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 1.0f;   // pixels
  bool wrap = true;
};

struct DrawItem2D {
  enum class Kind { Quad, Text } kind;
  Quad2D quad;
  Text2D text;
};

class DrawList2D {
 public:
  void Clear() { items_.clear(); }
  void AddQuad(const Quad2D& q) { items_.push_back({DrawItem2D::Kind::Quad, q, {}}); }
  void AddText(const Text2D& t) { items_.push_back({DrawItem2D::Kind::Text, {}, t}); }
  const std::vector<DrawItem2D>& items() const { return items_; }

 private:
  std::vector<DrawItem2D> items_;
};

}  // namespace engine
