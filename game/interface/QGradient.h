#pragma once
// A vertical colour gradient over a UI graphic that follows the colour and alpha tweens on the
// same object.
#include "engine/ui/Graphic.h"

namespace gorsan {

class QGradient : public engine::MeshEffect {
  GORSAN_CLONEABLE(QGradient)
 public:
  engine::Color topColor = engine::Color::White();
  engine::Color bottomColor = engine::Color::Black();

  void ModifyQuads(std::vector<engine::Quad2D>& quads, const engine::Rect& screenRect) override;

  // Strips per quad: enough for a smooth look on a flat-shaded interface.
  static constexpr int kStrips = 8;
};

}  // namespace gorsan
