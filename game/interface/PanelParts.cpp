/*
 * Helpers that find a part by name, fetch the component they need and change it. A missing part,
 * component or audio manager makes the call do nothing, so callers need not check first.
 */
#include "game/interface/PanelParts.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Scripts.h"
#include "game/interface/AtlasSprites.h"
#include "game/interface/InterfaceScript.h"
#include "game/services/AudioManager.h"

namespace gorsan::panel {

using engine::GameObject;

void Show(GameObject* go, bool on) {
  // Tests the object's own switch, not its visibility: a part under a hidden parent is still set,
  // and repeated calls with the same state cost no SetActive.
  if (go && go->activeSelf() != on) go->SetActive(on);
}

// Needs the parents active too, so this can be false right after Show(go).
bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }

GameObject* Child(GameObject* parent, std::string_view name) {
  return parent ? GenericFunctionsScript::FindChild(parent, std::string(name)) : nullptr;
}

void ShowChild(GameObject* parent, std::string_view name, bool on) { Show(Child(parent, name), on); }

void SetText(GameObject* parent, std::string_view name, const std::string& text) {
  GameObject* go = name.empty() ? parent : Child(parent, name);
  if (auto* label = go ? go->GetComponent<engine::Text>() : nullptr) label->text = text;
}

void SetSprite(GameObject* parent, std::string_view name, std::string_view atlas, std::string_view sprite) {
  GameObject* go = Child(parent, name);
  if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) image->sprite = AtlasSprites::Get(atlas, sprite);
}

void Sfx(const char* name) {
  if (Scripts::audioManager) Scripts::audioManager->PlaySFX(name);
}

void Select(GameObject* go) {
  if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->SetSelectedObject(go);
}

void DestroyChildren(GameObject* parent) {
  if (!parent) return;
  for (engine::Transform* child : parent->transform()->children()) {
    // Gone from lookups at once, freed at the end of the frame.
    child->gameObject()->name.clear();
    // Hidden now, or the old items would stay visible beside their replacements until the frame
    // ends.
    child->gameObject()->SetActive(false);
    parent->world()->Destroy(child->gameObject());
  }
}

// A rect takes x and y only and z is dropped; an object without one gets the full local position.
void Place(GameObject* go, const engine::Vector3& localPosition) {
  if (!go) return;
  if (auto* rect = go->GetComponent<engine::RectTransform>())
    rect->anchoredPosition = {localPosition.x, localPosition.y};
  else
    go->transform()->set_localPosition(localPosition);
}

std::string CashText(int cash) { return "$" + GenericFunctionsScript::AddSeparatorInInt(cash, ","); }

}  // namespace gorsan::panel
