#pragma once
// The engine layer that feeds Input: the app forwards every SDL event to HandleEvent, and
// PollInput (first thing each frame) applies what arrived, or this frame's scripted events in a
// headless run. A recorder attached here writes every applied event.
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

class ScriptedInput;
class InputRecorder;

class InputModule : public EngineModule {
 public:
  InputModule();
  ~InputModule() override;

  // Opens pads already plugged in and loads the saved input map (call once SDL's game controller
  // subsystem is up; harmless without it).
  void Start();

  // A device event from SDL. Focus changes of the window (and minimising) become Focus events,
  // so scripts and recordings carry them too; other window events and quit are ignored.
  void HandleEvent(const SDL_Event& e);
  // An event already in game form (tests, the app's own synthetic events).
  void Queue(const InputEvent& e) { queued_.push_back(e); }

  // Headless runs: take events from the script instead of devices (not owned; null to stop).
  void SetScript(ScriptedInput* script) { script_ = script; }
  // Writes every event applied from now on (not owned; null to stop).
  void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }

  // The screen in drawable pixels and, when it differs (high-DPI), the window in the points SDL
  // reports the pointer in; 0 means the same as the pixels.
  void SetScreenSize(int width, int height, int pointWidth = 0, int pointHeight = 0);

  void PollInput() override;

 private:
  struct Devices;
  void Translate(const SDL_Event& e);
  // Tells the world when the window gains or loses the focus (the game pauses on a loss).
  void ApplyFocus(bool focused);
  std::unique_ptr<Devices> devices_;
  int width_ = 1280, height_ = 720;
  float pointScaleX_ = 1.0f, pointScaleY_ = 1.0f;
  std::vector<InputEvent> queued_;
  std::vector<InputEvent> frame_;
  ScriptedInput* script_ = nullptr;
  InputRecorder* recorder_ = nullptr;
};

}  // namespace engine
