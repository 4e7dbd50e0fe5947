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
  // Multiplied into the colour: the state tint of the selectable that targets this graphic.
  Color stateTint = Color::White();

  RectTransform* rectTransform() const;
  // Adds this graphic to `list`; `screenRect` is its rect in screen pixels (y up) and
  // `screenHeight` flips it into the list's y-down space. `pixelScale` is screen pixels per
  // local unit (canvas scale times the object's scale), for font sizes and outlines.
  void Draw(DrawList2D& list, const Rect& screenRect, float screenHeight, float pixelScale,
            std::vector<Quad2D>& scratch) const;
  // The colour drawn now: colour times state tint.
  Color drawColor() const { return color * stateTint; }

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  // Quads in screen pixels, y up; Draw flips them and applies the mesh effects.
  virtual void BuildQuads(const Rect& /*screenRect*/, std::vector<Quad2D>& /*out*/) const {}
  // Text and other non-quad content, already in y-down list space.
  virtual void DrawExtra(DrawList2D& /*list*/, const Rect& /*flippedRect*/, float /*pixelScale*/) const {}
};

}  // namespace engine
