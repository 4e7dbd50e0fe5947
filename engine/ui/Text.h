#pragma once
// A text label: font size, alignment, colour; an Outline on the same object draws it outlined.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
  GORSAN_CLONEABLE(Text)
 public:
  std::string text;
  float fontSize = 14.0f;   // canvas units (scaled with the canvas)
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool wrap = true;

 protected:
  void DrawExtra(DrawList2D& list, const Rect& flippedRect, float pixelScale) const override;
};

// Outline of the text on the same object.
class Outline final : public UIBehaviour {
  GORSAN_CLONEABLE(Outline)
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1.0f, -1.0f};   // canvas units; the width is their larger magnitude
};

}  // namespace engine
