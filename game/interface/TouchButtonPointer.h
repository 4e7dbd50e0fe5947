#pragma once
// On a touch button (or the weapon and explosive panels, which fire on phones): a finger that
// goes down on it holds the button's virtual input, a finger that leaves or lifts lets it go.
// A button hidden under the finger (the layout changed, a vehicle was entered) lets go too, so
// nothing stays held. The interface controller decides which virtual button a name holds.
#include "engine/ui/UIEvents.h"

namespace gorsan {

class TouchButtonPointer : public engine::UIBehaviour {
  GORSAN_CLONEABLE(TouchButtonPointer)
 public:
  bool WantsPointerEvents() const override { return true; }
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerExit(engine::PointerEventData&) override;
  void OnDisable() override;

 private:
  void Release();
  bool held_ = false;
};

}  // namespace gorsan
