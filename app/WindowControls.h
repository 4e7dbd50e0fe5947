#pragma once
// What the desktop window does for the player besides drawing: its icon, the pointer captured
// while playing (the game's cursor calls reach the window through the hook installed here),
// and F11 or Alt+Enter toggling full screen.
namespace engine {
class Window;
}

namespace window_controls {

// The icon and the pointer hook. Call once the window is open.
void Install(engine::Window& window);
// The full-screen keys; call once a frame, after the world's frame read the input.
void HandleKeys(engine::Window& window);

}  // namespace window_controls
