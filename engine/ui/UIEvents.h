#pragma once
// Pointer and navigation events of the interface, and the base of every component that reacts to
// them. The event system sends an event to the first object, from the one under the pointer up
// through its parents, that has a component wanting pointer events.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {

enum class MoveDirection { Left, Up, Right, Down, None };

struct PointerEventData {
  int pointerId = -1;              // -1 left mouse, -2 right, -3 middle; touches: finger id
  Vector2 position{0};             // screen pixels, origin bottom-left, y up
  Vector2 delta{0};
  Vector2 pressPosition{0};
  GameObject* pointerEnter = nullptr;
  GameObject* pointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;    // false when the pressed object wants every motion
  int clickCount = 0;
};

class UIBehaviour : public Behaviour {
 public:
  // True for components that take pointer events (buttons, sliders, joysticks).
  virtual bool WantsPointerEvents() const { return false; }
  // False for controls that follow the finger from its first pixel (joysticks).
  virtual bool UseDragThreshold() const { return true; }
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnMove(MoveDirection) {}
  virtual void OnSubmit() {}
  virtual void OnCancel() {}

 protected:
  UIBehaviour() = default;
  UIBehaviour(const UIBehaviour&) = default;
};

// A list of listeners; a listener can be removed by the id AddListener returned, also while the
// event runs (it is then skipped).
template <class... Args>
class UIEvent {
 public:
  using Fn = std::function<void(Args...)>;
  int AddListener(Fn fn) {
    listeners_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  bool RemoveListener(int id) {
    for (auto& l : listeners_)
      if (l.id == id && l.fn) {
        l.fn = nullptr;
        dirty_ = true;
        return true;
      }
    return false;
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_) l.fn = nullptr;
    dirty_ = true;
  }
  int GetListenerCount() const {
    int n = 0;
    for (auto& l : listeners_) n += l.fn ? 1 : 0;
    return n;
  }
  void Invoke(Args... args) {
    ++depth_;
    // Index loop: listeners added while running are called next time, not now.
    const size_t n = listeners_.size();
    for (size_t i = 0; i < n && i < listeners_.size(); ++i)
      if (listeners_[i].fn) {
        Fn fn = listeners_[i].fn;  // the listener may remove itself
        fn(args...);
      }
    if (--depth_ == 0 && dirty_) Compact();
  }

 private:
  struct Entry {
    int id;
    Fn fn;
  };
  void Compact() {
    std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    dirty_ = false;
  }
  std::vector<Entry> listeners_;
  int nextId_ = 1;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
