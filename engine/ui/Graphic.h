#pragma once
// The base of everything the interface draws: a colour, whether the pointer can hit it, and the
// quads or text it adds to the frame's draw list.
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class RectTransform;

// Changes a graphic's quads before they are drawn (gradients and the like).
class MeshEffect : public UIBehaviour {
 public:
  virtual void ModifyQuads(std::vector<Quad2D>& quads, const Rect& screenRect) = 0;

 protected:
  MeshEffect() = default;
  MeshEffect(const MeshEffect&) = default;
};

class Graphic : public UIBehaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // Adds this graphic to `list`; `screenRect` is its rect in screen pixels (y up) and
  // `screenHeight` flips it into the list's y-down space. Alpha is multiplied by `alpha`.
  void Draw(DrawList2D& list, const Rect& screenRect, float screenHeight, float alpha,
            std::vector<Quad2D>& scratch) const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  // Quads in screen pixels, y up; Draw flips them and applies the mesh effects.
  virtual void BuildQuads(const Rect& /*screenRect*/, std::vector<Quad2D>& /*out*/) const {}
  // Text and other non-quad content, already in y-down list space.
  virtual void DrawExtra(DrawList2D& /*list*/, const Rect& /*flippedRect*/, float /*alpha*/) const {}
};

}  // namespace engine
