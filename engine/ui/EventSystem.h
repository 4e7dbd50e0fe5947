#pragma once
// The interface's event system: one selected object, keyboard and gamepad navigation with
// "Horizontal"/"Vertical" and "Submit"/"Cancel", and pointer enter, exit, down, up, click and
// drag for the mouse and every touch. Also runs the clicks by object name of input scripts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class Graphic;

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go);
  Ref<GameObject> firstSelectedGameObject;

  bool sendNavigationEvents = true;
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string submitButton = "Submit";
  std::string cancelButton = "Cancel";
  // Also navigate with these when the input map has them (the pad's d-pad).
  std::string dpadHorizontalAxis = "D-Pad Horizontal";
  std::string dpadVerticalAxis = "D-Pad Vertical";
  float inputActionsPerSecond = 10.0f;
  float repeatDelay = 0.5f;
  float pixelDragThreshold = 10.0f;

  // One frame: named clicks, pointers, then navigation and submit.
  void Process();

  // The top graphic under a screen point (y up) that takes pointer hits, or null.
  Graphic* Raycast(Vector2 screenPos) const;
  // True while the mouse or a touch is over an interface graphic.
  bool IsPointerOverGameObject() const;
  // A click on the named active object as a pointer would make it: down, up, click. False (with
  // a warning) when there is no such object or nothing on it takes clicks.
  bool ClickByName(std::string_view name);

  void Reset();  // forget the selection and every pointer

 private:
  struct PointerState {
    int id = 0;
    bool active = false;
    bool isTouch = false;
    PointerEventData data;
    Ref<GameObject> enter, press, drag;
  };
  void ProcessPointer(PointerState& p, Vector2 pos, bool pressedNow, bool releasedNow, bool held);
  void SetEnter(PointerState& p, GameObject* handler);
  void ProcessNavigation();
  PointerState* Pointer(int id);

  Ref<GameObject> selected_;
  std::vector<PointerState> pointers_;
  MoveDirection lastMove_ = MoveDirection::None;
  float nextMoveTime_ = 0.0f;
  int consecutiveMoves_ = 0;
  static inline EventSystem* current_ = nullptr;
  EventSystem* previous_ = nullptr;
};

// The component of `go` or of its nearest parent that takes pointer events, and its object.
GameObject* FindPointerHandler(GameObject* go);

}  // namespace engine
