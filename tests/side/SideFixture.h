#pragma once
// A world with physics and clean input for the side-scene tests.
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "game/startup/ProcessState.h"
#include "tests/physics/PhysicsFixture.h"

namespace gorsan_test {

class SideFixture : public PhysicsFixture {
 protected:
  SideFixture() { gorsan::ResetGameState(); }
  ~SideFixture() override { gorsan::ResetGameState(); }

  // The next frame sees `key` going down (or up).
  static void Key(engine::KeyCode key, bool down) {
    engine::InputEvent e;
    e.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
    e.key = key;
    engine::Input::Apply(e);
  }
  // One frame with fresh input state, as the input module would start it.
  void Frame(float dt = 0.02f) {
    Step(1, dt);
    engine::Input::BeginFrame();
  }
};

}  // namespace gorsan_test
