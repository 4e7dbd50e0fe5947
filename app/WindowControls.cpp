/*
 * Ties an engine window to the application's cursor state and to the full-screen keys.
 */
#include "app/WindowControls.h"

#include "content/icon/GameIcon.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

namespace window_controls {

using engine::Input;
using engine::KeyCode;

namespace {
constexpr int kWindowIconSize = 64;
}

void Install(engine::Window& window) {
  const auto icon = content::DrawGameIcon(kWindowIconSize);
  window.SetIcon(icon.data(), kWindowIconSize);
  // The hook keeps this pointer after Install returns, so the window must outlive any cursor call
  // made through it.
  engine::Window* w = &window;
  engine::Application::setCursor = [w](bool visible, bool locked) { w->SetCursorMode(visible, locked); };
  // The game may have set the pointer before the window existed.
  w->SetCursorMode(engine::Application::cursorVisible, engine::Application::cursorLocked);
}

void HandleKeys(engine::Window& window) {
  const bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
  // Alt is read as held but Return as newly pressed, so Alt has to be down first or together with
  // it.
  if (!Input::GetKeyDown(KeyCode::F11) && !(alt && Input::GetKeyDown(KeyCode::Return))) return;
  window.SetFullscreen(!window.fullscreen());
  engine::Debug::Notice(window.fullscreen() ? "[GameApp] Full screen" : "[GameApp] Windowed");
}

}  // namespace window_controls
