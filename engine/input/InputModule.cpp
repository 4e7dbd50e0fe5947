/*
 * Turns SDL events into the engine's own InputEvents and applies them to Input once per frame.
 * HandleEvent goes through Translate, which only appends to queued_; PollInput later gathers
 * scripted and queued events in frame_, then records and applies them in order. Devices holds what
 * has to outlive a single event: open controllers with their slots, and the numbers given to
 * fingers. Translate uses the screen size and scale current when the event arrives, so
 * SetScreenSize should come before the pointer events it is meant for.
 */
#include "engine/input/InputModule.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlTranslate.h"
#include "engine/resources/Resources.h"

namespace engine {

struct InputModule::Devices {
  struct Pad {
    SDL_GameController* controller = nullptr;
    int slot = 0;
    // Last direction on each d-pad axis as -1, 0 or 1, kept because SDL reports the d-pad as four
    // separate buttons.
    int dpadX = 0, dpadY = 0;
  };
  std::unordered_map<SDL_JoystickID, Pad> pads;
  // Indexed by slot. A disconnect clears the entry but never removes it, so the other pads keep
  // their numbers.
  std::vector<bool> slotUsed;
  std::unordered_map<SDL_FingerID, int> fingers;

  // Takes the lowest free slot: with pads in 0 and 1, unplugging the first makes the next pad 0
  // again.
  int FreeSlot() {
    for (size_t i = 0; i < slotUsed.size(); ++i)
      if (!slotUsed[i]) return slotUsed[i] = true, int(i);
    slotUsed.push_back(true);
    return int(slotUsed.size()) - 1;
  }
  // Maps SDL's arbitrary finger id to the lowest number not in use: with 0 and 2 down, a new
  // finger gets 1. Without create, an unknown id gives -1.
  int Finger(SDL_FingerID id, bool create) {
    auto it = fingers.find(id);
    if (it != fingers.end()) return it->second;
    if (!create) return -1;
    int n = 0;
    for (bool taken = true; taken; ++n) {
      taken = false;
      for (auto& [k, v] : fingers) taken = taken || v == n;
      if (!taken) break;
    }
    fingers[id] = n;
    return n;
  }
};

InputModule::InputModule() : devices_(std::make_unique<Devices>()) {}

InputModule::~InputModule() {
  for (auto& [id, pad] : devices_->pads)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
}

void InputModule::Start() {
  // A newer controller database shipped with the game extends SDL's built-in one.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    std::string db = Resources::DataFolder() + "/gamecontrollerdb.txt";
    std::error_code ec;
    if (std::filesystem::exists(db, ec) && SDL_GameControllerAddMappingsFromFile(db.c_str()) < 0)
      Debug::LogWarning(std::string("[InputModule] Could not read ") + db + ": " + SDL_GetError());
  }
  // Outside the check above, so the bindings load without controller support too.
  InputMap::Load();
}

void InputModule::SetScreenSize(int width, int height, int pointWidth, int pointHeight) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // Pixels per window point: 2560 pixels across 1280 points gives 2.
  pointScaleX_ = pointWidth > 0 ? float(width_) / float(pointWidth) : 1.0f;
  pointScaleY_ = pointHeight > 0 ? float(height_) / float(pointHeight) : 1.0f;
  Input::SetScreenHeight(float(height_));
}

void InputModule::HandleEvent(const SDL_Event& e) { Translate(e); }

void InputModule::ApplyFocus(bool focused) {
  // Losing the focus and being minimised can both arrive for one action; the world hears of it
  // once.
  if (Application::isFocused == focused) return;
  Application::isFocused = focused;
  Debug::Log(focused ? "[InputModule] Window focused" : "[InputModule] Window lost the focus");
  if (World* w = World::Current()) w->SendApplicationFocus(focused);
}

void InputModule::Translate(const SDL_Event& e) {
  using T = InputEvent::Type;
  InputEvent ev;
  // SDL reports the pointer in window points; the screen is in drawable pixels.
  auto pointX = [&](float x) { return x * pointScaleX_; };
  // SDL's y runs down from the top, ours up from the bottom: at height 1440 and scale 2, y 100
  // becomes 1440 - 200 = 1240.
  auto flipY = [&](float y) { return float(height_) - y * pointScaleY_; };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Drops auto-repeat, so a held key gives a single KeyDown.
      if (e.key.repeat) return;
      ev.key = KeyCodeFromScancode(e.key.keysym.scancode);
      if (ev.key == KeyCode::None) return;
      ev.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: ev.value = 0.0f; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: ev.value = 1.0f; break;
        default: return;
      }
      ev.type = T::Focus;
      break;
    case SDL_TEXTINPUT:
      ev.type = T::Text;
      ev.text = e.text.text;
      break;
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // touches arrive as fingers
      ev.type = T::MouseMove;
      ev.position = {pointX(float(e.motion.x)), flipY(float(e.motion.y))};
      // One motion makes two events: the position is queued here, the delta by the shared push at
      // the end. The reset keeps the position out of the second event.
      queued_.push_back(ev);
      ev = InputEvent{};
      ev.type = T::MouseDelta;
      // Stays in SDL's units, without the point scale; only y is turned to run up.
      ev.delta = {float(e.motion.xrel), -float(e.motion.yrel)};
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      int b = MouseButtonFromSdl(e.button.button);
      if (b < 0 || b > 6) return;
      // The position goes in ahead of the button, so the pointer is already at the click when the
      // press is applied.
      InputEvent move;
      move.type = T::MouseMove;
      move.position = {pointX(float(e.button.x)), flipY(float(e.button.y))};
      queued_.push_back(move);
      ev.type = e.type == SDL_MOUSEBUTTONDOWN ? T::KeyDown : T::KeyUp;
      ev.key = MouseButtonKey(b);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      float y = float(e.wheel.y);
      // A flipped wheel reports reversed values; negating them restores the usual sign.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      ev.type = T::MouseWheel;
      ev.value = y;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a touch down may create a number, so a move or lift of an unknown finger is dropped.
      int f = devices_->Finger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (f < 0) return;
      ev.type = e.type == SDL_FINGERDOWN ? T::TouchDown : e.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove;
      ev.finger = f;
      // Finger coordinates are fractions of the window, so no point scale is needed: y 0.25 at
      // height 720 gives 540.
      ev.position = {e.tfinger.x * float(width_), (1.0f - e.tfinger.y) * float(height_)};
      // Frees the number for the next touch, after it has been copied into the event.
      if (e.type == SDL_FINGERUP) devices_->fingers.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
      if (!c) {
        Debug::LogWarning(std::string("[InputModule] Could not open a game controller: ") + SDL_GetError());
        return;
      }
      // On connection SDL's "which" is a device index, but later events carry the instance id, so
      // pads are keyed by the latter.
      SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      if (devices_->pads.contains(id)) {  // already open (SDL reports pads present at start twice)
        SDL_GameControllerClose(c);
        return;
      }
      Devices::Pad pad;
      pad.controller = c;
      pad.slot = devices_->FreeSlot();
      devices_->pads[id] = pad;
      const char* name = SDL_GameControllerName(c);
      ev.type = T::PadAdded;
      ev.pad = pad.slot;
      ev.text = name ? name : "Game controller";
      Debug::Log("[InputModule] Game controller " + std::to_string(pad.slot) + " connected: " + ev.text);
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = devices_->pads.find(e.cdevice.which);
      if (it == devices_->pads.end()) return;
      ev.type = T::PadRemoved;
      // Read before the erase below, which invalidates the iterator.
      ev.pad = it->second.slot;
      devices_->slotUsed[size_t(it->second.slot)] = false;
      SDL_GameControllerClose(it->second.controller);
      devices_->pads.erase(it);
      Debug::Log("[InputModule] Game controller " + std::to_string(ev.pad) + " disconnected");
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = devices_->pads.find(e.cbutton.which);
      int b = PadButtonFromSdl(e.cbutton.button);
      if (it == devices_->pads.end() || b < 0) return;
      bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      ev.type = down ? T::PadButtonDown : T::PadButtonUp;
      ev.pad = it->second.slot;
      ev.button = b;
      if (b >= 11 && b <= 14) {
        // The d-pad also reads as two axes.
        auto& p = it->second;
        // The newest press wins, and a release clears the axis only if it still points that way:
        // press up (1), press down (-1), release up, and it stays -1.
        if (b == 11) p.dpadY = down ? 1 : (p.dpadY == 1 ? 0 : p.dpadY);
        if (b == 12) p.dpadY = down ? -1 : (p.dpadY == -1 ? 0 : p.dpadY);
        if (b == 13) p.dpadX = down ? -1 : (p.dpadX == -1 ? 0 : p.dpadX);
        if (b == 14) p.dpadX = down ? 1 : (p.dpadX == 1 ? 0 : p.dpadX);
        // The button event is queued first; the axis event then replaces ev and follows through
        // the shared push.
        queued_.push_back(ev);
        InputEvent axis;
        axis.type = T::PadAxis;
        axis.pad = p.slot;
        axis.axis = (b <= 12) ? GamepadAxis::DPadY : GamepadAxis::DPadX;
        axis.value = float(b <= 12 ? p.dpadY : p.dpadX);
        ev = axis;
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = devices_->pads.find(e.caxis.which);
      GamepadAxis a;
      if (it == devices_->pads.end() || !PadAxisFromSdl(e.caxis.axis, a)) return;
      // The raw range is -32768 to 32767, so each side has its own divisor to reach exactly -1 and
      // 1.
      float v = float(e.caxis.value) / (e.caxis.value < 0 ? 32768.0f : 32767.0f);
      // SDL's stick y runs down; ours runs up like the screen.
      if (a == GamepadAxis::LeftY || a == GamepadAxis::RightY) v = -v;
      ev.type = T::PadAxis;
      ev.pad = it->second.slot;
      ev.axis = a;
      ev.value = v;
      break;
    }
    default: return;
  }
  // Reached only by cases that filled in ev; ignored events have returned by now.
  queued_.push_back(std::move(ev));
}

void InputModule::PollInput() {
  Input::BeginFrame();
  frame_.clear();
  if (script_) script_->TakeEvents(Time::frameCount, Time::unscaledTimeExact, frame_);
  // Scripted events come before queued ones. Working from frame_ means anything queued while
  // events are applied waits for the next frame instead of disturbing the loop.
  frame_.insert(frame_.end(), queued_.begin(), queued_.end());
  queued_.clear();
  for (const InputEvent& e : frame_) {
    if (recorder_) recorder_->Record(e);
    Input::Apply(e);
    if (e.type == InputEvent::Type::Focus) ApplyFocus(e.value > 0);
  }
  // After the loop, so the axes are updated from this frame's events.
  Input::UpdateAxes(Time::unscaledDeltaTime);
}

}  // namespace engine
