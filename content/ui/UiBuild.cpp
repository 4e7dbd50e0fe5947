/*
 * Builds interface objects in code, each as a new child in the current world. Panel, Image and
 * Label all create the child, lay it out through Rect and then add the visible component, while
 * Canvas adds no layout of its own. They return the object or component so that the caller can
 * adjust it further.
 */
#include "content/ui/UiBuild.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace content::ui {

namespace {
// Every builder here creates its object through this, so they all land on the same layer.
GameObject* Child(GameObject* parent, const std::string& name) {
  GameObject* go = World::Current()->CreateObject(name, parent);
  go->layer = 5;  // "Interface"
  return go;
}
}  // namespace

GameObject* Canvas(GameObject* parent, const std::string& name, int sortingOrder) {
  GameObject* go = Child(parent, name);
  // The engine:: prefix is needed because plain Canvas names this function here.
  auto* c = go->AddComponent<engine::Canvas>();
  c->sortingOrder = sortingOrder;
  return go;
}

RectTransform* Rect(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size,
                    Vector2 pivot) {
  // Reuses an existing RectTransform, so calling Rect again changes the layout instead of adding a
  // second component.
  auto* rt = go->GetComponent<RectTransform>();
  if (!rt) rt = go->AddComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  rt->pivot = pivot;
  return rt;
}

GameObject* Panel(GameObject* parent, const std::string& name, Color color) {
  GameObject* go = Child(parent, name);
  // Anchors from 0 to 1 with no offset stretch the panel over its whole parent.
  Rect(go, {0, 0}, {1, 1});
  go->AddComponent<engine::Image>()->color = color;
  return go;
}

engine::Image* Image(GameObject* parent, const std::string& name, Color color, Vector2 anchorMin,
                     Vector2 anchorMax, Vector2 position, Vector2 size, Vector2 pivot) {
  GameObject* go = Child(parent, name);
  Rect(go, anchorMin, anchorMax, position, size, pivot);
  auto* img = go->AddComponent<engine::Image>();
  img->color = color;
  return img;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                    Color color, TextAnchor alignment, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 position, Vector2 size, bool outline) {
  GameObject* go = Child(parent, name);
  Rect(go, anchorMin, anchorMax, position, size);
  auto* t = go->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = alignment;
  // The outline is a separate component on the same object as the text.
  if (outline) go->AddComponent<engine::Outline>();
  return t;
}

}  // namespace content::ui
