#pragma once
// Small builders for interface trees made in code: canvases, panels, images and labels.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/DrawList2D.h"

namespace engine {
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace content::ui {

engine::GameObject* Canvas(engine::GameObject* parent, const std::string& name, int sortingOrder = 0);
// A child laid out by anchors (fractions of the parent) and a size offset in canvas units.
engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 position = {0, 0}, engine::Vector2 size = {0, 0},
                            engine::Vector2 pivot = {0.5f, 0.5f});
engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, engine::Color color);
engine::Image* Image(engine::GameObject* parent, const std::string& name, engine::Color color,
                     engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 position,
                     engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f});
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    float fontSize, engine::Color color, engine::TextAnchor alignment,
                    engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 position,
                    engine::Vector2 size, bool outline = true);

}  // namespace content::ui
