/*
 * Builds the small interface objects that the screens are put together from. Node and Stretch
 * create an object on the interface layer with its rect; Picture and Words then add a graphic to
 * an object that already exists, and Plate and MenuButton combine these steps. Picture and Words
 * switch raycasts off, so decoration doesn't take the pointer from the button under it.
 */
#include "content/interface/Widgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/services/QLocalization.h"

using namespace engine;

namespace content::interface {

namespace {
constexpr int kInterfaceLayer = 5;
}

std::string T(const std::string& key) { return gorsan::QLocalization::Get(key); }

GameObject* Node(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->layer = kInterfaceLayer;
  auto* rt = go->AddComponent<RectTransform>();
  // Equal anchors pin the rect to one point, so sizeDelta is its real size and doesn't follow the
  // parent's.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return go;
}

GameObject* Stretch(GameObject* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name, parent);
  go->layer = kInterfaceLayer;
  go->AddComponent<RectTransform>()->Stretch();
  return go;
}

GameObject* Screen(GameObject* parent, const std::string& name) { return Stretch(parent, name); }

Image* Picture(GameObject* go, Color color, const char* sprite) {
  auto* img = go->AddComponent<Image>();
  img->color = color;
  // Without a sprite the image stays a plain block of colour, as the screens' dimming filters use
  // it.
  if (sprite) img->sprite = Sprites::Get(sprite);
  img->raycastTarget = false;
  return img;
}

// Shows the text exactly as passed; callers with a language key run it through T first.
Text* Words(GameObject* go, const std::string& text, float size, Color color, TextAnchor align, bool bold) {
  auto* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  t->bold = bold;
  t->raycastTarget = false;
  auto* o = go->AddComponent<Outline>();
  o->effectColor = {0, 0, 0, 0.85f};
  // Big titles get a heavier outline: size 52 gives 3, size 24 gives 2.
  float d = size >= 40 ? 3.0f : 2.0f;
  o->effectDistance = {d, -d};
  return t;
}

GameObject* Plate(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size, Color color) {
  GameObject* go = Node(parent, name, anchor, pos, size);
  Picture(go, color, "Icons/Panel");
  return go;
}

Button* MenuButton(GameObject* parent, const std::string& name, const std::string& labelKey, const char* icon,
                   Vector2 pos, Vector2 size) {
  GameObject* go = Node(parent, name, {0.5f, 0.5f}, pos, size);
  Image* img = go->AddComponent<Image>();
  img->sprite = Sprites::Get("Icons/Panel");
  auto* b = go->AddComponent<Button>();
  b->targetGraphic = img;
  b->colors.normalColor = kButtonBlue;
  b->colors.highlightedColor = {0.3f, 0.6f, 1.0f, 1};
  b->colors.selectedColor = kButtonOrange;
  b->colors.pressedColor = {0.9f, 0.45f, 0.05f, 1};
  if (icon) {
    // Icon and label scale with the button's height. At 360 x 70 the icon is 42 square and centred
    // 42 from the left edge, and the label moves 21 right with a font of 29.4.
    GameObject* i = Node(go, "Icon", {0, 0.5f}, {size.y * 0.6f, 0}, {size.y * 0.6f, size.y * 0.6f});
    Picture(i, Color::White(), icon);
  }
  // BuildShop finds this child by the name "Label". Its width is the button's width less its
  // height, so a button must be wider than it is tall.
  GameObject* label = Node(go, "Label", {0.5f, 0.5f}, {icon ? size.y * 0.3f : 0.0f, 0}, {size.x - size.y, size.y});
  Words(label, T(labelKey), size.y * 0.42f);
  return b;
}

}  // namespace content::interface
