/*
 * Cycles up to four objects in an endless coroutine begun by Start. It waits before its first
 * switch, so frame01 should be visible and the others hidden beforehand; a null frame is skipped
 * but its time still passes.
 */
#include "game/side/common/ObjectAnimator.h"

namespace gorsan {

using namespace engine;

namespace {
void Show(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void ObjectAnimator::Start() { StartCoroutine(Animate()); }

Sequence ObjectAnimator::Animate() {
  while (true) {
    co_await Wait(animTime);
    Show(frame01, false);
    Show(frame02, true);
    co_await Wait(animTime);
    Show(frame02, false);
    Show(frame03, true);
    co_await Wait(animTime);
    Show(frame03, false);
    Show(frame04, true);
    Show(frame04, false);
    Show(frame01, true);
  }
}

void ObjectAnimator::OnCloned(const CloneMap& map) {
  // Without this remapping a clone would go on switching the original's frames.
  frame01 = map.Find(frame01);
  frame02 = map.Find(frame02);
  frame03 = map.Find(frame03);
  frame04 = map.Find(frame04);
}

}  // namespace gorsan
