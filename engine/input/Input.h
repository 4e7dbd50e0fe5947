#pragma once
// What game code reads: keys held, pressed and released this frame, the named axes and buttons
// of the input map (with the virtual axes and buttons of on-screen controls folded in), the
// mouse, touches, typed text and the connected pads. State advances once per frame, in the input
// module's PollInput, from the events of that frame.
//
// Screen positions (mouse, touches) are in window pixels with the origin at the bottom-left and
// y up, the same space the interface canvas lays out in.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0};
  Vector2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  // Named axes: smoothed (keys ease in and out), and raw (-1, 0 or 1 for keys). An unknown name
  // logs one error and reads 0.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  static Vector2 mousePosition();
  static Vector2 mouseScrollDelta();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool mousePresent();

  // Characters typed this frame; "\b" for backspace and "\n" for return, as they were pressed.
  static const std::string& inputString();

  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  // Touches also drive the mouse (position and button 0), as on phones.
  static bool simulateMouseWithTouches;

  // One name per slot; a slot whose pad was unplugged reads "" (slots are reused on replug).
  static std::vector<std::string> GetJoystickNames();
  static float GetPadAxis(int pad, GamepadAxis axis);

  // UI objects named by "click" events of this frame; the interface's event system takes them.
  static const std::vector<std::string>& pendingClicks();
  static void ClearPendingClicks();

  // --- Driven by the input module (or a test). ---
  // Starts a frame: clears this frame's presses, releases, text and motion.
  static void BeginFrame();
  // How many frames have begun: tells apart two readings of the same press.
  static long long frame();
  static void Apply(const InputEvent& e);
  // Eases the key axes towards their targets.
  static void UpdateAxes(float unscaledDeltaTime);
  static void SetScreenHeight(float h);   // SDL's y runs down; we flip with this
  static float screenHeight();
  // Everything back to nothing held (tests, focus loss).
  static void Reset();
};

}  // namespace engine
