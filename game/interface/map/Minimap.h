#pragma once
// The HUD's minimap: the map camera's picture in the HUD's minimap group, with pointers on its rim
// for targets outside the view. With no map it stays inert.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace gorsan {

class Map;

class Minimap : public engine::Behaviour {
  GORSAN_CLONEABLE(Minimap)
 public:
  engine::Ref<Map> map;
  float minimapViewRadius = 70.0f;
  engine::Ref<engine::Transform> minimapIconsTransform;
  engine::GameObject* minimapIconTemplate = nullptr;
  // The window the map camera draws into, and the rim pointers' distance from its centre.
  engine::Ref<engine::RectTransform> minimapView;
  float rimRadius = 100.0f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Null when the minimap is inert or the pointer template is missing.
  engine::GameObject* CreateMinimapIcon(engine::GameObject* go, const std::string& type);
  bool inert() const { return inert_; }

 private:
  void ShowMapCamera(bool on);
  bool inert_ = false;
  bool templateLoadTried_ = false;
};

}  // namespace gorsan
