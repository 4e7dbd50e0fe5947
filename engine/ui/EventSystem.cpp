/*
 * Turns queued clicks, touches, the mouse and navigation axes into calls on UI behaviours. Process
 * runs the queued clicks first, then either the touches or the mouse, then navigation for the
 * selected object. For a pointer, Raycast finds the topmost graphic, FindPointerHandler climbs
 * from it to an object that takes pointer events, and Send delivers the event to that object's
 * behaviours. Handlers may destroy objects or change the selection, so both are looked up again
 * between steps.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIWalk.h"

namespace engine {
namespace {

// Calls `fn` on every enabled UI behaviour of `go` that takes pointer events (or all of them with
// `any`), on a copy of the list, since a handler may add or remove components.
template <class Fn>
void Send(GameObject* go, bool any, Fn fn) {
  if (!go) return;
  std::vector<UIBehaviour*> targets;
  go->GetComponents(targets);
  // Turns null when a handler destroys the object, which ends the loop before the next raw pointer
  // is used.
  Ref<GameObject> alive(go);
  for (UIBehaviour* b : targets) {
    if (!alive) return;
    if (b->isActiveAndEnabled() && (any || b->WantsPointerEvents())) fn(*b);
  }
}

}  // namespace

// Climbs from `go` through its parents, so a press on a label that takes no pointer events reaches
// the button around it. The nearest object with an enabled behaviour that wants them wins; null
// when there is none.
GameObject* FindPointerHandler(GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject()->components()) {
      auto* b = dynamic_cast<UIBehaviour*>(c.get());
      if (b && !b->IsPendingDestroy() && b->WantsPointerEvents() && b->isActiveAndEnabled())
        return t->gameObject();
    }
  return nullptr;
}

// The newest system becomes current, and its destructor puts back the one it displaced.
EventSystem::EventSystem() : previous_(current_) { current_ = this; }

EventSystem::~EventSystem() {
  if (current_ == this) current_ = previous_;
}

EventSystem* EventSystem::current() { return current_; }

void EventSystem::SetSelectedGameObject(GameObject* go) {
  GameObject* old = selected_.get();
  if (old == go) return;
  // Stored before the callbacks, so handlers already see the new selection. If OnDeselect selects
  // something else, the check below skips OnSelect for `go`.
  selected_ = go;
  if (old) Send(old, true, [](UIBehaviour& b) { b.OnDeselect(); });
  if (go && selected_.get() == go) Send(go, true, [](UIBehaviour& b) { b.OnSelect(); });
}

Graphic* EventSystem::Raycast(Vector2 pos) const {
  Graphic* top = nullptr;
  // Later in drawing order is on top, so the last hit wins.
  uiwalk::ForEach([&](const uiwalk::Node& n) {
    if (!n.screenRect.Contains(pos)) return;
    for (const auto& c : n.go->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      // A graphic with raycastTarget off does not count, so the one beneath it is hit instead.
      if (g && !g->IsPendingDestroy() && g->raycastTarget && g->isActiveAndEnabled()) top = g;
    }
  });
  return top;
}

bool EventSystem::IsPointerOverGameObject() const {
  // Uses the hover kept from the last processed input; only without one is the mouse position
  // tested afresh.
  for (const PointerState& p : pointers_)
    if (p.active && p.enter.get()) return true;
  return Raycast(Input::mousePosition()) != nullptr;
}

EventSystem::PointerState* EventSystem::Pointer(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  pointers_.push_back({});
  pointers_.back().id = id;
  pointers_.back().data.pointerId = id;
  return &pointers_.back();
}

void EventSystem::SetEnter(PointerState& p, GameObject* handler) {
  GameObject* old = p.enter.get();
  if (old == handler) return;
  // Recorded before the calls, so during OnPointerExit the event data already names the new
  // handler in pointerEnter.
  p.enter = handler;
  p.data.pointerEnter = handler;
  if (old) Send(old, false, [&](UIBehaviour& b) { b.OnPointerExit(p.data); });
  if (handler) Send(handler, false, [&](UIBehaviour& b) { b.OnPointerEnter(p.data); });
}

// Hover, press, drag and release are handled in this order, so a press and release that arrive in
// the same call still make a full click.
void EventSystem::ProcessPointer(PointerState& p, Vector2 pos, bool pressedNow, bool releasedNow, bool held) {
  PointerEventData& d = p.data;
  // Refreshed from the refs, as an object may have been destroyed since the last call.
  d.pointerEnter = p.enter.get();
  d.pointerPress = p.press.get();
  d.pointerDrag = p.drag.get();
  // A pointer that was not active has no earlier position to measure from, so its delta is zero.
  d.delta = p.active ? pos - d.position : Vector2(0);
  d.position = pos;
  p.active = true;

  Graphic* hitGraphic = Raycast(pos);
  GameObject* handler = FindPointerHandler(hitGraphic ? hitGraphic->gameObject() : nullptr);
  SetEnter(p, handler);

  if (pressedNow) {
    d.pressPosition = pos;
    d.delta = {0, 0};
    d.dragging = false;
    d.eligibleForClick = true;
    // Pressing empty space or something that cannot be selected drops the selection.
    bool selectable = handler && handler->GetComponent<Selectable>();
    if (!selectable) SetSelectedGameObject(nullptr);
    p.press = handler;
    p.drag = handler;
    d.pointerPress = handler;
    d.pointerDrag = handler;
    d.useDragThreshold = true;
    // One behaviour that declines the threshold switches it off for the whole press.
    if (handler) Send(handler, false, [&](UIBehaviour& b) { d.useDragThreshold = d.useDragThreshold && b.UseDragThreshold(); });
    if (handler) Send(handler, false, [&](UIBehaviour& b) { b.OnPointerDown(d); });
  }

  if (held && !releasedNow) {
    if (GameObject* drag = p.drag.get()) {
      // With a threshold of 10, moving 6 pixels across and 8 down is a length of 10 and just
      // starts the drag. Without a threshold it starts on the first held call, even with no
      // movement.
      if (!d.dragging && (!d.useDragThreshold || glm::length(pos - d.pressPosition) >= pixelDragThreshold)) {
        d.dragging = true;
        Send(drag, false, [&](UIBehaviour& b) { b.OnBeginDrag(d); });
      }
      // The ref is read again because OnBeginDrag may have destroyed the object. A pointer at rest
      // sends no OnDrag.
      if (d.dragging && (d.delta.x != 0.0f || d.delta.y != 0.0f) && p.drag.get())
        Send(p.drag.get(), false, [&](UIBehaviour& b) { b.OnDrag(d); });
    }
  }

  if (releasedNow) {
    GameObject* press = p.press.get();
    if (press) Send(press, false, [&](UIBehaviour& b) { b.OnPointerUp(d); });
    // A click needs the release to be over the handler that took the press, and that handler to
    // have survived OnPointerUp. Having dragged does not by itself rule the click out here.
    if (press && p.press.get() && handler == press && d.eligibleForClick)
      Send(press, false, [&](UIBehaviour& b) { b.OnPointerClick(d); });
    if (d.dragging && p.drag.get()) Send(p.drag.get(), false, [&](UIBehaviour& b) { b.OnEndDrag(d); });
    p.press = nullptr;
    p.drag = nullptr;
    d.pointerPress = d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
    // A lifted finger no longer hovers anything.
    if (p.isTouch) SetEnter(p, nullptr);
  }
}

// Sends down, up and click straight to the handler at or above the named object. No raycast is
// made, so an object covered by another still gets its click. True means the events were sent, not
// that a listener acted on them.
bool EventSystem::ClickByName(std::string_view name) {
  World* w = World::Current();
  GameObject* go = w ? w->Find(name) : nullptr;
  if (!go) {
    Debug::LogWarning("[EventSystem] Click: no active object named \"" + std::string(name) + "\"");
    return false;
  }
  GameObject* handler = FindPointerHandler(go);
  if (!handler) {
    Debug::LogWarning("[EventSystem] Click: nothing on \"" + std::string(name) + "\" takes clicks");
    return false;
  }
  PointerEventData d;
  d.pointerId = -100;  // a script, not a device
  // The centre gives handlers that read the position a point inside their own rectangle.
  if (RectTransform* rt = handler->GetComponent<RectTransform>()) d.position = rt->screenRect().center();
  d.pressPosition = d.position;
  d.pointerPress = handler;
  d.eligibleForClick = true;
  Ref<GameObject> alive(handler);
  Send(handler, false, [&](UIBehaviour& b) { b.OnPointerDown(d); });
  if (alive) Send(handler, false, [&](UIBehaviour& b) { b.OnPointerUp(d); });
  if (alive) Send(handler, false, [&](UIBehaviour& b) { b.OnPointerClick(d); });
  return true;
}

void EventSystem::ProcessNavigation() {
  if (!sendNavigationEvents) return;
  auto axis = [](const std::string& name) {
    // A name that neither map knows reads as zero instead of being passed to Input.
    bool known = InputMap::HasName(name) || VirtualInput::AxisExists(name);
    return known ? Input::GetAxisRaw(name) : 0.0f;
  };
  float h = axis(horizontalAxis);
  float v = axis(verticalAxis);
  // Each d-pad axis stands in only where its main axis is below half.
  if (std::fabs(h) < 0.5f) h = axis(dpadHorizontalAxis);
  if (std::fabs(v) < 0.5f) v = axis(dpadVerticalAxis);
  MoveDirection dir = MoveDirection::None;
  if (std::fabs(h) >= 0.5f || std::fabs(v) >= 0.5f) {
    // On a tie the vertical axis wins: 0.7 on both gives Up.
    if (std::fabs(h) > std::fabs(v)) dir = h > 0 ? MoveDirection::Right : MoveDirection::Left;
    else dir = v > 0 ? MoveDirection::Up : MoveDirection::Down;
  }

  GameObject* sel = selected_.get();
  if (!sel && dir != MoveDirection::None && firstSelectedGameObject) {
    // The first push only picks the starting button.
    SetSelectedGameObject(firstSelectedGameObject.get());
    // Counts as a move already made, so a direction that stays held waits out repeatDelay before
    // it leaves the starting button.
    lastMove_ = dir;
    nextMoveTime_ = Time::unscaledTime + repeatDelay;
    return;
  }

  // Letting go resets the repeat, so the next push moves at once.
  if (dir == MoveDirection::None) {
    lastMove_ = MoveDirection::None;
    consecutiveMoves_ = 0;
  } else if (sel) {
    float now = Time::unscaledTime;
    bool fresh = dir != lastMove_;
    if (fresh || now >= nextMoveTime_) {
      // A new direction moves at once, the first repeat waits repeatDelay, and later ones follow
      // the rate. With a delay of 0.5 and a rate of 10, moves fall due at 0, 0.5, 0.6 and 0.7
      // seconds. The floor of 0.1 keeps a zero rate from dividing by zero.
      nextMoveTime_ = now + (fresh || consecutiveMoves_ == 0 ? repeatDelay : 1.0f / std::max(0.1f, inputActionsPerSecond));
      consecutiveMoves_ = fresh ? 1 : consecutiveMoves_ + 1;
      lastMove_ = dir;
      Send(sel, true, [&](UIBehaviour& b) { b.OnMove(dir); });
    }
  }

  // OnMove may have changed the selection, and submit belongs to the object selected now; the same
  // holds for cancel after OnSubmit.
  sel = selected_.get();
  auto pressed = [](const std::string& name) {
    bool known = InputMap::HasName(name) || VirtualInput::ButtonExists(name);
    return known && Input::GetButtonDown(name);
  };
  if (sel && pressed(submitButton)) Send(sel, true, [](UIBehaviour& b) { b.OnSubmit(); });
  sel = selected_.get();
  if (sel && pressed(cancelButton)) Send(sel, true, [](UIBehaviour& b) { b.OnCancel(); });
}

void EventSystem::Process() {
  // Queued clicks run first, so the navigation at the end works with any selection they changed.
  for (const std::string& name : Input::pendingClicks()) ClickByName(name);
  Input::ClearPendingClicks();

  const auto& touches = Input::touches();
  bool anyTouchPointer = false;
  // A finger still active when the touch list is empty needs one more pass to get its release. The
  // mouse is not read in such a call.
  for (auto& p : pointers_) anyTouchPointer = anyTouchPointer || (p.isTouch && p.active);
  if (!touches.empty() || anyTouchPointer) {
    for (const Touch& t : touches) {
      PointerState* p = Pointer(t.fingerId);
      p->isTouch = true;
      // A finger first seen after its Began phase still counts as pressed now.
      bool began = !p->press.get() && !p->active;
      bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      ProcessPointer(*p, t.position, began || t.phase == TouchPhase::Began, ended, !ended);
      if (ended) p->active = false;
    }
    // Fingers that vanished without an end (focus loss): release them.
    for (auto& p : pointers_) {
      if (!p.isTouch || !p.active) continue;
      bool present = false;
      for (const Touch& t : touches) present = present || t.fingerId == p.id;
      if (!present) {
        // Released at its last known position, as there is no newer one.
        ProcessPointer(p, p.data.position, false, true, false);
        p.active = false;
      }
    }
  } else if (Input::mousePresent() || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0)) {
    PointerState* p = Pointer(-1);
    ProcessPointer(*p, Input::mousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                   Input::GetMouseButton(0));
  }

  ProcessNavigation();
}

void EventSystem::Reset() {
  // Cleared directly, so no OnDeselect, OnPointerExit or OnPointerUp is sent.
  selected_ = nullptr;
  pointers_.clear();
  lastMove_ = MoveDirection::None;
  consecutiveMoves_ = 0;
  nextMoveTime_ = 0.0f;
}

}  // namespace engine
