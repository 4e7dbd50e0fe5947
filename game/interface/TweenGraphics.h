#pragma once
// The UI graphics a tween works on: the first image, raw image or text of the object (its kind is
// the tween's `type`), and with includeChildren every such graphic on the object and below.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace gorsan {

namespace tween_graphics {

// The first of image, raw image, text on `go`; `type` becomes "Image", "RawImage", "Text" or "".
engine::Graphic* First(engine::GameObject* go, std::string& type);
// The graphic of that kind on `go`, or null.
engine::Graphic* OfType(engine::GameObject* go, const std::string& type);
// `go` and all its descendants (inactive ones too); `out` is reused, so no allocation per frame.
void All(engine::GameObject* go, std::vector<engine::Graphic*>& out);

// The list All fills, kept per tween; a copied tween starts with an empty one of its own.
struct Scratch {
  std::vector<engine::Graphic*> list;
  Scratch() = default;
  Scratch(const Scratch&) {}
  Scratch& operator=(const Scratch&) { return *this; }
};

// Applies `write` to the graphic of `type` on `go` and, with includeChildren, to every graphic
// from `go` down.
template <class Write>
void Apply(engine::GameObject* go, const std::string& type, bool includeChildren, Scratch& scratch,
           Write write) {
  if (engine::Graphic* g = OfType(go, type)) write(g);
  if (!includeChildren) return;
  All(go, scratch.list);
  for (engine::Graphic* g : scratch.list) write(g);
}

}  // namespace tween_graphics

}  // namespace gorsan
