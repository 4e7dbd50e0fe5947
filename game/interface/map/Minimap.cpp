/*
 * Runs the map camera while the minimap is enabled and builds the pointers on its rim. Start()
 * checks for a map and disables the component when there is none. Each LateUpdate() copies the
 * camera's size into minimapViewRadius, which the MinimapIcon components added by
 * CreateMinimapIcon() read back through their minimap reference, and fits the camera's picture to
 * the HUD window.
 */
#include "game/interface/map/Minimap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/interface/AtlasSprites.h"
#include "game/interface/map/Map.h"
#include "game/interface/map/MinimapIcon.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;

void Minimap::Start() {
  if (!map) Debug::LogError("[Minimap] Map script not assigned!");
  // Only a missing map makes the minimap inert; without this transform the map still draws, but
  // CreateMinimapIcon() returns null.
  if (!minimapIconsTransform) Debug::LogError("[Minimap] MinimapIconsTransform script not assigned!");
  // Without a map there is nothing to show or to point at: stop looking for one every frame.
  inert_ = !map;
  if (inert_) set_enabled(false);
  else ShowMapCamera(true);
}

void Minimap::OnEnable() {
  if (!inert_) ShowMapCamera(true);
}

void Minimap::OnDisable() { ShowMapCamera(false); }

void Minimap::ShowMapCamera(bool on) {
  Map* m = map;
  if (m && m->mapCamera) m->mapCamera->set_enabled(on);
}

void Minimap::LateUpdate() {
  Map* m = map;
  if (!m) return;
  minimapViewRadius = m->mapCameraSize;
  // The camera draws into the minimap's window wherever the HUD's layout put it.
  if (minimapView && m->mapCamera && engine::Screen::width > 0 && engine::Screen::height > 0) {
    const engine::Rect r = minimapView->screenRect();
    const float w = float(engine::Screen::width), h = float(engine::Screen::height);
    // The viewport is in fractions of the screen: x 960 on a screen 1920 wide becomes 0.5. The
    // size check above keeps a zero width or height out of the division.
    m->mapCamera->rect = {r.x / w, r.y / h, r.width / w, r.height / h};
  }
}

GameObject* Minimap::CreateMinimapIcon(GameObject* go, const std::string& type) {
  if (inert_ || !go || !minimapIconsTransform) return nullptr;
  if (!minimapIconTemplate && !templateLoadTried_) {
    // Set before the load, so a missing prefab is tried and reported once, not on every call.
    templateLoadTried_ = true;
    minimapIconTemplate = engine::Resources::Load("Prefabs/2D/MinimapIcon_Prefab");
    if (!minimapIconTemplate) Debug::LogError("[Minimap] MinimapIcon_Prefab not loaded!");
  }
  if (!minimapIconTemplate) return nullptr;
  GameObject* pointer = engine::Instantiate(minimapIconTemplate, minimapIconsTransform->gameObject());
  if (!pointer) return nullptr;
  auto* icon = pointer->AddComponent<MinimapIcon>();
  icon->minimap = engine::Ref<Minimap>(this);
  icon->itemTransform = go->transform();
  if (Map* m = map) icon->mapTargetTransform = m->mapTargetTransform;
  icon->image = pointer->GetComponentInChildren<engine::Image>(true);
  if (icon->image) {
    icon->image->sprite = AtlasSprites::Get("MinimapIcons", "MinimapIcon" + type);
    icon->image->set_enabled(false);  // shown once it is known to lie outside the view
  }
  pointer->name = type + "MinimapIcon";
  return pointer;
}

}  // namespace gorsan
