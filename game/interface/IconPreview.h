#pragma once
// Lays out a list of sprites as child images "icon0", "icon1", ...
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace gorsan {

class IconPreview : public engine::Behaviour {
  GORSAN_CLONEABLE(IconPreview)
 public:
  std::vector<engine::SpritePtr> icons;
  engine::Ref<engine::GameObject> icon;

  void Start() override;
};

}  // namespace gorsan
