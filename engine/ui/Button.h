#pragma once
// A button: a click (pointer release over it, or Submit while selected) runs its listeners.
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
  GORSAN_CLONEABLE(Button)
 public:
  UIEvent<> onClick;

  // Runs the listeners when interactable (what a click or a Submit does).
  void Press();

  void OnPointerClick(PointerEventData&) override;
  void OnSubmit() override;
};

}  // namespace engine
