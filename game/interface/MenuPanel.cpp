/*
 * Plays the title build-up and leaves a working menu behind, either step by step in a sequence or
 * all at once through the skip. Start silences old audio, hides every child and starts the
 * sequence; both ways then show the menu buttons, set the pad navigation and raise
 * GameData::skipMenuPanelSequence, so the next visit takes the short way. sequence_ tells whether
 * the build-up is still running and must be emptied whenever it ends.
 */
#include "game/interface/MenuPanel.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdvertisingSample.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/interface/InterfaceScript.h"
#include "game/interface/PanelParts.h"
#include "game/services/AudioManager.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;
using engine::Wait;
using panel::Show;
using panel::Shown;

namespace {

void Shake(float intensity) {
  if (CameraData* camera = CameraManager::activeCameraData()) camera->shakeIntensity = intensity;
}

// Falls back to full volume when the table or entry is absent or the entry is not a float.
float MiscMusicVolume() {
  if (DicDictionary* misc = Data::SharedDict("Misc"))
    if (const DicEntry* e = misc->Get("MusicVolume"); e && e->Is(DicEntry::EntryType::FLOAT)) return e->f();
  return 1.0f;
}

engine::Selectable* SelectableOf(const engine::Ref<GameObject>& go) {
  // A hidden button gives null, so the navigation built from these results does not lead to
  // something the player cannot see.
  return Shown(go.get()) ? go->GetComponent<engine::Selectable>() : nullptr;
}

}  // namespace

void MenuPanel::Start() {
  if (AudioManager* audio = Scripts::audioManager.get()) {
    audio->StopAllSFX();
    audio->StopAllMusic();
  }
  if (brandingBadge)
    if (auto* image = brandingBadge->GetComponent<engine::Image>(); image && !image->sprite) image->set_enabled(false);
  for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
  sequence_ = StartCoroutine(MenuPanelSequence());
}

void MenuPanel::Update() {
  // The skip button doubles as the guard: once it is hidden, Submit no longer triggers a skip.
  if (Shown(menuSkipButton.get()) && engine::Input::GetButtonUp("Submit")) SkipMenuPanelSequence();
}

// One beat of the title: a shake, a white flash and the shots.
void MenuPanel::Bang(float shake, const char* fade, std::initializer_list<const char*> sounds) {
  Shake(shake);
  if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->Fade(fade);
  for (const char* s : sounds) panel::Sfx(s);
}

engine::Sequence MenuPanel::MenuPanelSequence() {
  Debug::Log("[MenuPanel] MenuPanelSequence started");
  if (AudioManager* audio = Scripts::audioManager.get()) audio->PlayMusic("MainTheme", MiscMusicVolume(), -1);
  // By the next frame Start has stored the handle in sequence_, so emptying it further down is not
  // overwritten.
  co_await engine::NextFrame();

  if (GameObject* anchor = GameObject::Find("MenuCamera_Dummy"); anchor && CameraManager::activeCamera)
    CameraManager::UpdateSettings("Menu", anchor);
  if (GameData::skipMenuPanelSequence) {
    // The handle is emptied before the skip, or SkipMenuPanelSequence would stop the very sequence
    // it is being called from.
    sequence_ = {};
    SkipMenuPanelSequence();
    co_return;
  }
  Show(menuSkipButton);
  LogInteractive();
  // Counted from here, the first word comes at 5.0 seconds, the second at 5.5, the third at 7.5
  // and the buttons at 10.0.
  co_await Wait(2.5f);
  co_await Wait(2.5f);

  Show(titleWordOne);
  Bang(2.0f, "FadeWhiteShort", {"Weapons/MagnumFire"});
  co_await Wait(0.5f);
  Show(titleWordTwo);
  Bang(2.0f, "FadeWhiteShort", {"Weapons/MagnumFire"});
  co_await Wait(0.5f);
  panel::Sfx("Interface/PickUpAmmo");
  co_await Wait(1.5f);
  Show(titleWordThree);
  Show(cerceve);
  Bang(3.0f, "FadeWhiteFlash", {"Weapons/FiftyCaliberFire", "Effects/JetPackIgnition"});
  co_await Wait(2.5f);

  ShowMenuButtons();
  Show(brandingButton);
  Show(brandingBadge);
  // Must follow the showing of the buttons, since ChangeNavigation links only those that are
  // visible when it runs.
  ChangeNavigation();
  Show(menuSkipButton, false);
  GameData::skipMenuPanelSequence = true;
  sequence_ = {};
  Debug::Log("[MenuPanel] MenuPanelSequence ended");
}

void MenuPanel::ShowMenuButtons() {
  Show(playButton);
  // The play button is shown before it is selected, because KeepFocus in InterfaceScript treats a
  // hidden selection as lost.
  panel::Select(playButton.get());
  for (const Object* o : {&creditsButton, &achievementsButton, &shopButton, &smallPrint}) Show(*o);
  if (InterfaceScript* ui = Scripts::interfaceScript.get()) Show(ui->optionsPanel);
}

void MenuPanel::SkipMenuPanelSequence() {
  Show(menuSkipButton, false);
  // A build-up still under way is stopped here, otherwise its remaining flashes and shots would
  // play over the finished menu.
  if (sequence_) {
    StopCoroutine(sequence_);
    sequence_ = {};
  }
  Bang(3.0f, "FadeWhiteFlash", {"Weapons/FiftyCaliberFire", "Effects/JetPackIgnition"});
  // moreGamesButton is shown with the rest, but ChangeNavigation below has the last word and hides
  // it again on desktop and in the editor.
  for (const Object* o : {&titleWordOne, &titleWordTwo, &titleWordThree, &cerceve, &moreGamesButton}) Show(*o);
  ShowMenuButtons();
  ChangeNavigation();
  GameData::skipMenuPanelSequence = true;
  Show(reklam);
  LogInteractive();
  if (AdvertisingSample* ads = Scripts::advertising.get(); ads && ads->forceShowInterstitial) {
    ads->ShowInterstitial();
    // The request is used up by one showing, so a later skip does not repeat the ad unless it is
    // raised again.
    ads->forceShowInterstitial = false;
  }
}

// The launch-time measure: from here the menu takes the player's input.
void MenuPanel::LogInteractive() {
  // Both the sequence and the skip arrive here; the first one wins, so a skip during the build-up
  // does not log a second, later frame.
  if (interactiveLogged_) return;
  interactiveLogged_ = true;
  Debug::Log("[MenuPanel] Menu interactive at frame " + std::to_string(engine::Time::frameCount));
}

void MenuPanel::ChangeNavigation() {
  const bool desktop = !engine::Application::isMobilePlatform && !engine::Application::isWebPlatform;
  // Visibility is settled before the selectables are fetched, as SelectableOf depends on it. The
  // quit button is preferred as the right-hand neighbour, and moreGamesButton stands in when quit
  // is not available.
  Show(moreGamesButton, !desktop && !engine::Application::isEditor);
  Show(quitApplicationButton);
  engine::Selectable* play = SelectableOf(playButton);
  engine::Selectable* quit = SelectableOf(quitApplicationButton);
  engine::Selectable* more = SelectableOf(moreGamesButton);
  engine::Selectable* farRight = quit ? quit : more;
  if (auto* achievements = SelectableOf(achievementsButton)) {
    engine::Navigation& n = achievements->navigation;
    n.mode = engine::Navigation::Mode::Explicit;
    n.selectOnUp = play;
    n.selectOnDown = nullptr;
    n.selectOnLeft = SelectableOf(creditsButton);
    n.selectOnRight = farRight;
  }
  if (auto* shop = SelectableOf(shopButton)) {
    engine::Navigation& n = shop->navigation;
    n.mode = engine::Navigation::Mode::Explicit;
    InterfaceScript* ui = Scripts::interfaceScript.get();
    // The settings button belongs to the options panel of InterfaceScript, not to this panel, so
    // the link upwards stays null when either is absent.
    GameObject* settings = ui ? panel::Child(ui->optionsPanel.get(), "SettingsButton") : nullptr;
    n.selectOnUp = settings ? settings->GetComponent<engine::Selectable>() : nullptr;
    n.selectOnDown = farRight;
    n.selectOnLeft = play;
    n.selectOnRight = nullptr;
  }
}

}  // namespace gorsan
