/*
 * Fades a full-screen image from black to clear on entry, and to black on exit before the return
 * scene is loaded. Awake sets the starting colour, Update moves it, and EndScene sets the flag
 * that sends Update down its ending branch. SideSceneExit goes through EndScene when a fade exists
 * and otherwise loads the scene directly.
 */
#include "game/side/common/ScreenFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/side/common/SideScenes.h"

namespace gorsan {

using namespace engine;

void ScreenFade::Awake() {
  if (!tint) tint = gameObject()->GetComponent<Image>();
  if (tint) {
    tint->color = sceneStarting ? Color::Black() : Color::Clear();
    // The image covers the whole screen and would otherwise catch pointer input meant for the UI
    // beneath.
    tint->raycastTarget = false;
    tint->set_enabled(sceneStarting);
  }
}

void ScreenFade::Update() {
  if (!tint) return;
  const float k = fadeSpeed * Time::deltaTime;
  if (ending_) {
    tint->color = Color::Lerp(tint->color, Color::Black(), k);
    // Each lerp covers only part of the remaining way, so nearly black counts as done. The flag
    // keeps later frames from asking for the load again.
    if (tint->color.a >= 0.95f && !loadRequested_) {
      loadRequested_ = true;
      // Back to where the player came from; build index 0 is the main game's start-up.
      World* w = World::Current();
      const std::string& back = SideScenes::returnScene;
      if (w && w->IsSceneRegistered(back)) {
        Debug::Log("[ScreenFade] Back to " + back);
        w->LoadScene(back);
      }
    }
    return;
  }
  if (sceneStarting) {
    tint->color = Color::Lerp(tint->color, Color::Clear(), k);
    if (tint->color.a <= 0.05f) {
      tint->color = Color::Clear();
      tint->set_enabled(false);
      sceneStarting = false;
    }
  }
}

void ScreenFade::EndScene() {
  if (ending_ || !tint) return;
  ending_ = true;
  sceneStarting = false;
  // Update disables the image once the fade-in is over, so it has to be enabled again to be seen.
  tint->set_enabled(true);
}

void SideSceneExit::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape) && !Input::GetKeyDown(KeyCode::JoystickButton6)) return;
  World* w = World::Current();
  if (ScreenFade* f = w->FindObjectOfType<ScreenFade>()) {
    f->EndScene();
  } else if (w->IsSceneRegistered(SideScenes::returnScene)) {
    w->LoadScene(SideScenes::returnScene);
  }
}

}  // namespace gorsan
