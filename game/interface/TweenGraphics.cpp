/*
 * Finds the UI graphics a tween writes to: by a fixed order of kinds, by a kind name, or across a
 * whole subtree. First reports the kind that OfType accepts, so a caller can keep it and fetch the
 * same kind again later.
 */
#include "game/interface/TweenGraphics.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace gorsan {

using namespace engine;

namespace tween_graphics {

Graphic* First(GameObject* go, std::string& type) {
  if (Graphic* g = go->GetComponent<Image>()) return type = "Image", g;
  if (Graphic* g = go->GetComponent<RawImage>()) return type = "RawImage", g;
  if (Graphic* g = go->GetComponent<Text>()) return type = "Text", g;
  // OfType answers an empty type with null, so Apply then skips its single write.
  type.clear();
  return nullptr;
}

Graphic* OfType(GameObject* go, const std::string& type) {
  if (type == "Image") return go->GetComponent<Image>();
  if (type == "RawImage") return go->GetComponent<RawImage>();
  if (type == "Text") return go->GetComponent<Text>();
  return nullptr;
}

void All(GameObject* go, std::vector<Graphic*>& out) {
  out.clear();
  go->GetComponentsInChildren(out, true);
}

}  // namespace tween_graphics

}  // namespace gorsan
