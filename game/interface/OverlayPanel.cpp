/*
 * Selects a set of bars by name, activates it and restarts the tweens on and below it, so a
 * repeated call plays the slide again.
 */
#include "game/interface/OverlayPanel.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/interface/QTweener.h"

namespace gorsan {

namespace {
// Enabling a tween restarts it.
void RestartTweens(engine::GameObject* root) {
  std::vector<QTweener*> tweens;
  root->GetComponentsInChildren(tweens, true);
  for (QTweener* t : tweens) {
    t->set_enabled(false);
    t->set_enabled(true);
  }
}
}  // namespace

void OverlayPanel::ActivateOverlay(const std::string& type) {
  if (type == "BarsIn" && barsIn) {
    barsIn->SetActive(true);
    RestartTweens(barsIn.get());
  } else if (type == "BarsOut" && barsOut) {
    if (barsIn) barsIn->SetActive(false);
    barsOut->SetActive(true);
    RestartTweens(barsOut.get());
  } else {
    // A known name also ends up here when its own bars object is not set.
    engine::Debug::Log("ActivateOverlay with unknown type called: " + type);
  }
}

}  // namespace gorsan
