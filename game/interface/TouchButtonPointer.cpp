/*
 * Turns finger events on a touch button into press and release calls on the interface controller,
 * with held_ marking a press not yet released.
 */
#include "game/interface/TouchButtonPointer.h"

#include "game/data/Scripts.h"
#include "game/interface/InterfaceScript.h"

namespace gorsan {

void TouchButtonPointer::OnPointerDown(engine::PointerEventData&) {
  InterfaceScript* ui = Scripts::interfaceScript.get();
  if (!ui) return;
  ui->ButtonOnPointerDown(gameObject());
  held_ = true;
}

void TouchButtonPointer::OnPointerExit(engine::PointerEventData&) { Release(); }

void TouchButtonPointer::OnDisable() {
  // Without this check, hiding an untouched button would also send a release.
  if (held_) Release();
}

void TouchButtonPointer::Release() {
  held_ = false;
  if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->ButtonOnPointerExit(gameObject());
}

}  // namespace gorsan
