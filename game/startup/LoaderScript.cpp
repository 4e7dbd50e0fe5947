/*
 * Carries the loading scene through to the Game scene. Awake finds the preloader's parts and hides
 * the panel, or diverts to StartUp when the object of that name is missing. Start then either
 * loads the game at once or connects the buttons and starts a coroutine that fades in, fills the
 * bar while the level streams and fades out. The panel and its parts are optional, so they are
 * checked before use.
 */
#include "game/startup/LoaderScript.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/services/QLocalization.h"
#include "game/data/Scripts.h"

namespace gorsan {

using namespace engine;

void LoaderScript::Awake() {
  Debug::Log("[LoaderScript] Awake called");
  World* world = gameObject()->world();
  if (!world->Find("StartUp")) {
    Debug::LogWarning("[LoaderScript] Switching to StartUp scene!");
    switchingToStartUp_ = true;
    gameObject()->SetActive(false);
    world->LoadScene("StartUp");
    return;
  }
  if (Transform* panel = transform()->Find("PreloaderPanel")) {
    preloaderPanel = panel->gameObject();
    loadingBarFillTransform = panel->Find("LoadingBar/Fill");
    if (Transform* t = panel->Find("LoadingBar/Text")) loadingBarText = t->gameObject()->GetComponent<Text>();
  }
  // The fill is scaled along x, from 0 for empty to 1 for full.
  if (loadingBarFillTransform) loadingBarFillTransform->set_localScale({0, 1, 1});
  if (preloaderPanel) preloaderPanel->SetActive(false);
}

void LoaderScript::Start() {
  Debug::Log("[LoaderScript] Start called");
  // On this path the panel stays hidden, as Awake left it, and the buttons get no listeners.
  if (!Data::preloader) {
    gameObject()->world()->LoadScene("Game");
    return;
  }
  SetUpButtonsInHierarchy();
  StartCoroutine(LoadLevelSequence());
}

void LoaderScript::SetChildActive(const char* name, bool on) {
  if (!preloaderPanel) return;
  if (Transform* t = preloaderPanel->transform()->Find(name)) t->gameObject()->SetActive(on);
}

void LoaderScript::SetBarText(const std::string& text) {
  if (Text* t = loadingBarText.get()) t->text = text;
}

// The fixed waits add four seconds to the streaming time, two before it and two after.
Sequence LoaderScript::LoadLevelSequence() {
  Debug::Log("[LoaderScript] LoadLevelSequence started");
  if (preloaderPanel) preloaderPanel->SetActive(true);
  SetChildActive("FadeIn", true);
  SetBarText(QLocalization::Get("LoadingText"));
  co_await Wait(1.0f);
  SetChildActive("FadeIn", false);
  co_await Wait(1.0f);
  Debug::Log("[LoaderScript] WaitForLevelStreamed....");
  co_await Run(WaitForLevelStreamed("Game"));
  SetBarText(QLocalization::Get("LoadingDoneText"));
  // Filled outright, because the streaming loop can end before it reports 1, or not run at all
  // when the level is already there.
  if (loadingBarFillTransform) loadingBarFillTransform->set_localScale({1, 1, 1});
  co_await Wait(1.0f);
  SetChildActive("FadeOut", true);
  co_await Wait(1.0f);
  Debug::Log("[LoaderScript] LoadLevel...");
  gameObject()->world()->LoadScene("Game");
}

// The name is taken by value so that the coroutine keeps its own copy across the waits; a
// reference could outlive the caller's temporary string.
Sequence LoaderScript::WaitForLevelStreamed(std::string scene) {
  while (!Application::CanStreamedLevelBeLoaded(3)) {
    loadingProgress = Application::GetStreamProgressForLevel(scene);
    if (loadingBarFillTransform) loadingBarFillTransform->set_localScale({loadingProgress, 1, 1});
    // Gives the frame back on each pass; without it the loop would block the game while it waits.
    co_await NextFrame();
  }
}

Sequence LoaderScript::LoadLevelAsync() {
  co_await NextFrame();
  gameObject()->world()->LoadScene("Game");
  Debug::Log("[LoaderScript] LoadingLevelAsync complete");
}

void LoaderScript::SetUpButtonsInHierarchy() {
  std::vector<Button*> buttons;
  gameObject()->GetComponentsInChildren(buttons, true);
  for (Button* b : buttons) {
    // Clears earlier listeners first, so that running the setup again does not make one click
    // count twice.
    b->onClick.RemoveAllListeners();
    // Held as a Ref and tested on the click, so a button object that is gone by then is skipped.
    Ref<GameObject> go(b->gameObject());
    b->onClick.AddListener([this, go] {
      if (go) OnButton(go.get());
    });
  }
}

void LoaderScript::OnButton(GameObject* button) {
  Debug::Log("[LoaderScript] OnButton received: " + button->name);
  if (button->name == "BrandingButton") {
    OpenURL("BrandingURL");
    if (Scripts::audioManager) Scripts::audioManager->PlaySFX("Interface/Select", 1.0f);
  }
}

void LoaderScript::OpenURL(std::string url) {
  if (!Data::clickLinks) {
    Debug::Log("[LoaderScript] OpenURL called. Globals ClickLinks was false!");
    return;
  }
  // Text without a dot is taken as a localization key, as with "BrandingURL"; text with a dot is
  // used as it stands.
  if (url.find('.') == std::string::npos) url = QLocalization::Get(url);
  // Logged only: links are not opened on this platform.
  Debug::Log("[LoaderScript] OpenURL called,  evaluate: window.open('" + url + "', '_blank')");
}

}  // namespace gorsan
