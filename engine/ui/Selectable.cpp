/*
 * Keeps a global list of enabled selectables and, in each one, the pointer and selection flags
 * from which its state and tint are worked out on request. Selecting goes through the event
 * system, while the flag here is set by OnSelect and cleared by OnDeselect or OnDisable. A move
 * takes the next object from an explicit link or from a search of the list scored by direction and
 * distance.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Raw pointers, not owned and in no lasting order: OnEnable adds an object and OnDisable must
// remove it before it is destroyed.
std::vector<Selectable*> gAll;
}

// Copies settings only. The flags and the registry index start at their defaults, so a copy never
// claims the original's place in gAll.
Selectable::Selectable(const Selectable& o)
    : UIBehaviour(o), navigation(o.navigation), colors(o.colors), targetGraphic(o.targetGraphic),
      interactable_(o.interactable_) {}

const std::vector<Selectable*>& Selectable::allSelectables() { return gAll; }

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnCloned(const CloneMap& map) {
  // Redirects a link through the clone map, so that a copy can refer to copied neighbours; null
  // links stay null.
  auto remap = [&](auto& ref) {
    if (auto* p = ref.get()) ref = map.Find(p);
  };
  remap(targetGraphic);
  remap(navigation.selectOnUp);
  remap(navigation.selectOnDown);
  remap(navigation.selectOnLeft);
  remap(navigation.selectOnRight);
}

void Selectable::OnEnable() {
  registryIndex_ = int(gAll.size());
  gAll.push_back(this);
}

void Selectable::OnDisable() {
  // Swap-remove keeps this O(1) for interfaces with many buttons.
  if (registryIndex_ >= 0 && size_t(registryIndex_) < gAll.size() && gAll[size_t(registryIndex_)] == this) {
    // Removing slot 1 of four moves the entry from slot 3 into it, and that entry must learn its
    // new index or its own removal would fail.
    gAll[size_t(registryIndex_)] = gAll.back();
    gAll[size_t(registryIndex_)]->registryIndex_ = registryIndex_;
    gAll.pop_back();
  }
  registryIndex_ = -1;
  // An object disabled while held could otherwise come back as Pressed.
  pointerInside_ = pointerDown_ = false;
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
    es->SetSelectedGameObject(nullptr);
  selected_ = false;
}

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

// The first match wins: Disabled hides everything else and hovering hides selection. A press shows
// only while the pointer is inside, so dragging off a held button drops the pressed look and
// dragging back restores it.
Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  if (selected_) return State::Selected;
  return State::Normal;
}

Color Selectable::tint() const {
  switch (currentState()) {
    case State::Normal: return colors.normalColor;
    case State::Highlighted: return colors.highlightedColor;
    case State::Pressed: return colors.pressedColor;
    case State::Selected: return colors.selectedColor;
    case State::Disabled: return colors.disabledColor;
  }
  return colors.normalColor;
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

Selectable* Selectable::FindSelectable(Vector2 dir) const {
  RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) return nullptr;
  // The direction must not be zero, which cannot be normalised.
  dir = glm::normalize(dir);
  Rect me = rt->screenRect();
  // Start from the edge of this rect in that direction.
  Vector2 from = me.center() + Vector2(dir.x * me.width * 0.5f, dir.y * me.height * 0.5f);
  Selectable* best = nullptr;
  float bestScore = 0.0f;
  for (Selectable* s : gAll) {
    // Mode None also keeps an object from being found by others, not just from searching itself.
    if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
    RectTransform* ort = s->gameObject()->GetComponent<RectTransform>();
    if (!ort) continue;
    Vector2 v = ort->screenRect().center() - from;
    float dot = glm::dot(dir, v);
    // Drops what lies beside or behind the starting edge, and keeps a zero-length v out of the
    // division below.
    if (dot <= 0.0f) continue;
    // Favour what lies straight ahead and near.
    float score = dot / glm::dot(v, v);
    // The score is the cosine of the angle over the distance: 100 straight ahead scores 0.01,
    // while 100 ahead and 100 aside scores 0.005. On a tie the earlier entry in gAll stays.
    if (score > bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

namespace {
// A link to something that cannot interact counts as no neighbour; no search replaces it.
Selectable* Linked(const Ref<Selectable>& r) {
  Selectable* s = r.get();
  return (s && s->IsInteractable()) ? s : nullptr;
}
}  // namespace

// Explicit mode uses only its link, Horizontal and Automatic search, and Vertical and None give
// nothing sideways. The other three directions follow the same pattern.
Selectable* Selectable::FindSelectableOnLeft() const {
  using M = Navigation::Mode;
  if (navigation.mode == M::Explicit) return Linked(navigation.selectOnLeft);
  if (navigation.mode == M::Horizontal || navigation.mode == M::Automatic) return FindSelectable({-1, 0});
  return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
  using M = Navigation::Mode;
  if (navigation.mode == M::Explicit) return Linked(navigation.selectOnRight);
  if (navigation.mode == M::Horizontal || navigation.mode == M::Automatic) return FindSelectable({1, 0});
  return nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const {
  using M = Navigation::Mode;
  if (navigation.mode == M::Explicit) return Linked(navigation.selectOnUp);
  if (navigation.mode == M::Vertical || navigation.mode == M::Automatic) return FindSelectable({0, 1});
  return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
  using M = Navigation::Mode;
  if (navigation.mode == M::Explicit) return Linked(navigation.selectOnDown);
  if (navigation.mode == M::Vertical || navigation.mode == M::Automatic) return FindSelectable({0, -1});
  return nullptr;
}

void Selectable::OnMove(MoveDirection dir) {
  Selectable* next = nullptr;
  switch (dir) {
    case MoveDirection::Left: next = FindSelectableOnLeft(); break;
    case MoveDirection::Right: next = FindSelectableOnRight(); break;
    case MoveDirection::Up: next = FindSelectableOnUp(); break;
    case MoveDirection::Down: next = FindSelectableOnDown(); break;
    case MoveDirection::None: break;
  }
  if (next) next->Select();
}

// Recorded even when not interactable, so an object switched on under the pointer shows
// Highlighted at once.
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  // Mode None can still be pressed, but the press leaves the selection where it was.
  if (navigation.mode != Navigation::Mode::None) Select();
  pointerDown_ = true;
}
// Has no interactable check, so a press still ends if the object was switched off while held.
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnSelect() { selected_ = true; }
void Selectable::OnDeselect() { selected_ = false; }

}  // namespace engine
