#pragma once
// Anything the player can select and press: interactable flag, colour tint of its target
// graphic by state, and navigation to its neighbours (explicit links or nearest in a direction).
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class Graphic;

struct Navigation {
  enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
  Mode mode = Mode::Automatic;
  Ref<class Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public UIBehaviour {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  Navigation navigation;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;   // the image tinted by state; defaults to one on this object

  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  bool IsInteractable() const;   // own flag and active and enabled
  State currentState() const;
  // The colour multiplier for the target graphic now.
  Color tint() const;

  void Select();
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  Selectable* FindSelectable(Vector2 direction) const;   // nearest enabled one that way

  static const std::vector<Selectable*>& allSelectables();

  bool WantsPointerEvents() const override { return true; }
  void OnPointerEnter(PointerEventData&) override;
  void OnPointerExit(PointerEventData&) override;
  void OnPointerDown(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnMove(MoveDirection dir) override;

  void OnEnable() override;
  void OnDisable() override;
  void Awake() override;
  void OnCloned(const CloneMap& map) override;

  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return selected_; }

 protected:
  Selectable() = default;
  Selectable(const Selectable& o);

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
  int registryIndex_ = -1;
};

}  // namespace engine
