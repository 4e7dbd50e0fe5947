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

  // A device event from SDL. Window and quit events are ignored.
  void HandleEvent(const SDL_Event& e);
  // An event already in game form (tests, the app's own synthetic events).
  void Queue(const InputEvent& e) { queued_.push_back(e); }

  // Headless runs: take events from the script instead of devices (not owned; null to stop).
  void SetScript(ScriptedInput* script) { script_ = script; }
  // Writes every event applied from now on (not owned; null to stop).
  void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }

  void SetScreenSize(int width, int height);

  void PollInput() override;

 private:
  struct Devices;
  void Translate(const SDL_Event& e);
  std::unique_ptr<Devices> devices_;
  int width_ = 1280, height_ = 720;
  std::vector<InputEvent> queued_;
  std::vector<InputEvent> frame_;
  ScriptedInput* script_ = nullptr;
  InputRecorder* recorder_ = nullptr;
};

}  // namespace engine
