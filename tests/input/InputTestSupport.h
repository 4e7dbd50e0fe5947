#pragma once
// Clean input state around each test, with the game's default bindings.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/VirtualInput.h"
#include "game/data/GameBindings.h"
#include "tests/support/TestWorld.h"

namespace gorsan_test {

class InputFixture : public WorldFixture {
 protected:
  InputFixture() { UseGameBindings(); }
  static void UseGameBindings() { engine::InputMap::SetDefaults(gorsan::DefaultBindings()); }

  // One frame by hand: the events, then the axes eased by dt.
  void Frame(std::initializer_list<engine::InputEvent> events, float dt = 0.1f) {
    ++engine::Time::frameCount;
    engine::Input::BeginFrame();
    for (const auto& e : events) engine::Input::Apply(e);
    engine::Input::UpdateAxes(dt);
  }
  static engine::InputEvent Key(engine::KeyCode k, bool down) {
    engine::InputEvent e;
    e.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
    e.key = k;
    return e;
  }
};

}  // namespace gorsan_test
