/*
 * Makes one child object per sprite as soon as the behaviour starts, in list order, and keeps a
 * reference to the last one.
 */
#include "game/interface/IconPreview.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gorsan {

using namespace engine;

void IconPreview::Start() {
  for (size_t i = 0; i < icons.size(); ++i) {
    GameObject* go = GameObject::Create("icon" + std::to_string(i), gameObject());
    go->AddComponent<RectTransform>();
    Image* image = go->AddComponent<Image>();
    image->sprite = icons[i];
    icon = go;
  }
}

}  // namespace gorsan
