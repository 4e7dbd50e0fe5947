#pragma once
// The interface's building blocks in the game's look: dark translucent plates, white outlined
// text that reads over a bright sky, and blue buttons that turn orange when selected.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/DrawList2D.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace content::interface {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

inline const Color kPlate{0.05f, 0.07f, 0.12f, 0.72f};
inline const Color kGold{1.0f, 0.82f, 0.25f, 1.0f};
inline const Color kButtonBlue{0.15f, 0.45f, 0.85f, 1.0f};
inline const Color kButtonOrange{1.0f, 0.55f, 0.1f, 1.0f};

// An empty rect: anchored at `anchor` (fractions of the parent), centred there plus `pos`.
GameObject* Node(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size);
// Fills its parent.
GameObject* Stretch(GameObject* parent, const std::string& name);
engine::Image* Picture(GameObject* go, Color color, const char* sprite = nullptr);
// Outlined text; `key` is a language key unless `literal`.
engine::Text* Words(GameObject* go, const std::string& text, float size, Color color = Color::White(),
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter, bool bold = true);
// A panel's own full-screen object (a plain parent, no graphic).
GameObject* Screen(GameObject* parent, const std::string& name);
// A rounded plate with a title line.
GameObject* Plate(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                  Color color = kPlate);
// A menu button named `name` with an icon and a localized label.
engine::Button* MenuButton(GameObject* parent, const std::string& name, const std::string& labelKey,
                           const char* icon, Vector2 pos, Vector2 size = {380, 74});
// Localized text by key.
std::string T(const std::string& key);

}  // namespace content::interface
