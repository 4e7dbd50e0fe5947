#pragma once
// The interface layer in the frame: the event system runs in PollInput (after the input module,
// so add it after that one), and after LateUpdate every canvas is drawn into the 2D draw list
// the renderer shows.
#include "engine/core/World.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class UIModule : public EngineModule {
 public:
  UIModule();
  // The list to fill each frame (the render layer's); null uses an own list.
  void SetDrawList(DrawList2D* list) { target_ = list; }
  // Whether anything shows the list; when nothing does (a run without a window), the frame
  // builds none.
  void SetListShown(bool shown) { listShown_ = shown; }
  DrawList2D& drawList() { return target_ ? *target_ : own_; }
  EventSystem& eventSystem() { return events_; }

  // Canvases to the list now (done in AfterLateUpdate).
  void BuildDrawList();

  void PollInput() override;
  void AfterLateUpdate() override;

 private:
  EventSystem events_;
  DrawList2D own_;
  DrawList2D* target_ = nullptr;
  bool listShown_ = true;
  std::vector<Quad2D> scratch_;
};

}  // namespace engine
