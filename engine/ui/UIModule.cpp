/*
 * Input events are processed in PollInput, and after LateUpdate the draw list is cleared and
 * rebuilt in one walk over the canvases, drawing the enabled graphics not pending destruction.
 */
#include "engine/ui/UIModule.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIWalk.h"

namespace engine {

UIModule::UIModule() = default;

void UIModule::PollInput() { events_.Process(); }

void UIModule::AfterLateUpdate() {
  if (listShown_) BuildDrawList();
}

void UIModule::BuildDrawList() {
  DrawList2D& list = drawList();
  list.Clear();
  // Tints are handed over before the walk so they are in place when the graphics draw.
  for (Selectable* s : Selectable::allSelectables())
    if (Graphic* g = s->targetGraphic.get()) g->stateTint = s->tint();
  const float screenHeight = Canvas::screenSize().y;
  // Straight over the components: no list is built per object per frame.
  uiwalk::ForEach([&](const uiwalk::Node& n) {
    for (const auto& c : n.go->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (g && !g->IsPendingDestroy() && g->isActiveAndEnabled())
        g->Draw(list, n.screenRect, screenHeight, n.pixelScale, scratch_);
    }
  });
}

}  // namespace engine
