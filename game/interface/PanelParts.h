#pragma once
// Small pieces the menu panels share: showing, naming and filling their parts by child name.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace gorsan {

namespace panel {

void Show(engine::GameObject* go, bool on = true);
inline void Show(const engine::Ref<engine::GameObject>& go, bool on = true) { Show(go.get(), on); }
bool Shown(const engine::GameObject* go);
// The direct or deeper child of `parent` with that name; null when absent.
engine::GameObject* Child(engine::GameObject* parent, std::string_view name);
void ShowChild(engine::GameObject* parent, std::string_view name, bool on);
// The text of `parent` itself (empty name) or of its child `name`.
void SetText(engine::GameObject* parent, std::string_view name, const std::string& text);
// The sprite of the image of child `name`, from sheet `atlas`.
void SetSprite(engine::GameObject* parent, std::string_view name, std::string_view atlas, std::string_view sprite);
void Sfx(const char* name);
// Gamepad and keyboard focus, through the interface controller.
void Select(engine::GameObject* go);
void DestroyChildren(engine::GameObject* parent);
// A copied item's place in its list: the rect's anchored position on the interface.
void Place(engine::GameObject* go, const engine::Vector3& localPosition);
// "$12,345"
std::string CashText(int cash);

}  // namespace panel

}  // namespace gorsan
