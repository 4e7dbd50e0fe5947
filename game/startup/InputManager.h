#pragma once
namespace gorsan {

// The pause and map keys. A plain service stepped by the level script while it accepts user input.
class InputManager {
 public:
  void Update();
  void ToggleMapScreen();
};

}  // namespace gorsan
