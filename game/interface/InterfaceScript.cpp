/*
 * Runs the interface's life from creation to teardown: it publishes itself in Scripts, picks
 * splash, menu or game by scene, and then each frame tracks the selected object, wires buttons and
 * passes on Escape. Clicks and the Escape key both end in OnButton, keyed by object name, so
 * renaming a button object changes what it does. Focus works from three shared pieces: the event
 * system's current selection, the button a panel last asked for, and whether focus should show at
 * all. The screen fades, the music fade and the opening of web links are also handled here.
 */
#include "game/interface/InterfaceScript.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/interface/ControlsPanel.h"
#include "game/interface/InterfaceLinks.h"
#include "game/interface/QTweenAlpha.h"
#include "game/services/AudioManager.h"
#include "game/services/EscapeKey.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/services/QLocalization.h"
#include "game/data/Scripts.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;

namespace {
// An empty reference counts as hidden, and so does a panel that is switched on under a hidden
// parent.
bool Visible(const InterfaceScript::Panel& panel) { return panel && panel->activeInHierarchy(); }
}  // namespace

// Creation. The interface only runs when the game came up through start-up.
void InterfaceScript::Awake() {
  // This test comes before the interface is published in Scripts, so an interface that switches
  // itself off here is not registered by this method.
  if (!GameObject::Find("StartUp")) {
    Debug::LogWarning("[InterfaceScript] Deactivating InterfaceScript.");
    gameObject()->SetActive(false);
    return;
  }
  engine::Time::timeScale = 1.0f;
  Scripts::interfaceScript = engine::Ref<InterfaceScript>(this);
  if (GameObject* version = GenericFunctionsScript::FindChild(creditsPanel.get(), "Version")) {
    creditsVersionText = engine::Ref<engine::Text>(version->GetComponent<engine::Text>());
    if (creditsVersionText) creditsVersionText->text = QLocalization::Get("VersionText") + ": " + Data::versionNumber;
  }
  CheckForControllers();
  // Everything is hidden first and the three standing panels are switched on afterwards; in the
  // other order the loop would hide them again. Panels that are to show at the start are left to
  // Start.
  for (engine::Transform* child : gameObject()->transform()->children()) child->gameObject()->SetActive(false);
  for (const Panel& p : {overlayPanel, fadePanel, achievementPanel})
    if (p) p->SetActive(true);
}

void InterfaceScript::OnDestroy() {
  // Only the instance that is published may clear the pointer. Another copy being destroyed must
  // not unregister the live interface.
  if (Scripts::interfaceScript.get() != this) return;
  Scripts::interfaceScript.reset();
}

void InterfaceScript::Start() {
  Debug::Log("[InterfaceScript] Scene is : " + Data::scene);
  if (Data::scene == "Menu") {
    if (Data::splash)
      StartSplash();
    else
      StartMenu();
  } else {
    StartGame();
  }
}

void InterfaceScript::Update() {
  if (eventSystem) {
    // The selection is refreshed before the focus code below runs, because KeepFocus judges
    // selectedGUIObject and not the event system itself.
    GameObject* now = eventSystem->currentSelectedGameObject();
    if (now && now != selectedGUIObject.get()) Debug::Log("[InterfaceScript] Selected: " + now->name);
    selectedGUIObject = engine::Ref<GameObject>(now);
  } else {
    eventSystem = engine::EventSystem::current();
  }
  // Off mobile, wiring and focus keeping are skipped while the game panel is visible. On mobile
  // they run during play too, since the touch buttons need their listeners there.
  if (GameData::mobile || !Visible(gamePanel)) {
    SetUpButtonsInHierarchy(gameObject());
    // Without a pad, the event system's first pick on an arrow key turns keyboard focus on.
    if (!keyboardFocus_ && selectedGUIObject) keyboardFocus_ = true;
    if (FocusShown()) KeepFocus();
  }
  EscapeKey::Dispatch();
}

// The two one-frame presses of the touch buttons.
void InterfaceScript::LateUpdate() {
  for (const char* name : {"Use", "NextPrimaryWeapon"})
    if (engine::VirtualInput::GetButton(name)) engine::VirtualInput::SetButtonUp(name);
}

// The topmost panel that backs out on Escape takes it; the menu quits. Anything else is left for
// the pause toggle.
bool InterfaceScript::HandleEscapeKey() {
  // The order is the priority: with both the map and the settings visible, Escape closes the map
  // and leaves the settings for the next press. The table holds member pointers and not panels, so
  // the one static copy works for whichever instance runs the method.
  static const std::pair<InterfaceScript::Panel InterfaceScript::*, const char*> backs[] = {
      {&InterfaceScript::mapPanel, "MapBackButton"},
      {&InterfaceScript::creditsPanel, "CreditsBackButton"},
      {&InterfaceScript::helpPanel, "HelpBackButton"},
      {&InterfaceScript::settingsPanel, "SettingsBackButton"},
      {&InterfaceScript::confirmationPanel, "ConfirmationNoButton"},
      {&InterfaceScript::shopPanel, "ShopBackButton"},
      {&InterfaceScript::achievementsOverviewPanel, "AchievementsBackButton"},
      {&InterfaceScript::missionSelectPanel, "MissionSelectBackButton"},
  };
  // Escape while a key is awaited only cancels the wait.
  if (Visible(controlsPanel)) {
    // The controls panel is tested before the table and takes Escape whenever it is visible, even
    // when all it does is cancel a wait. Returning true keeps the same press from reaching the
    // pause toggle.
    auto* controls = controlsPanel->GetComponent<ControlsPanel>();
    if (controls && controls->Waiting()) controls->CancelWait();
    else OnButton("ControlsBackButton");
    return true;
  }
  for (const auto& [panel, button] : backs) {
    if (Visible(this->*panel)) {
      OnButton(button);
      return true;
    }
  }
  if (Visible(menuPanel)) {
    QuitApplication();
    return true;
  }
  return false;
}

void InterfaceScript::Fade(const std::string& fadeName) {
  Debug::Log("[InterfaceScript] Fade received: " + fadeName);
  if (!fadePanel) return;
  // Only one fade object shows at a time, so whatever an earlier fade left visible goes first. An
  // unknown name therefore still clears the old fade before the method gives up.
  for (engine::Transform* child : fadePanel->transform()->children()) child->gameObject()->SetActive(false);
  engine::Transform* found = fadePanel->transform()->Find(fadeName);
  if (!found) {
    Debug::Log("Fade FadeObject not found!");
    return;
  }
  GameObject* fade = found->gameObject();
  fade->SetActive(true);
  float duration = 0.0f;
  if (auto* tween = fade->GetComponent<QTweenAlpha>()) {
    // Switching the tween off and on restarts it, which matters when the same fade is asked for
    // again while its object is already active.
    tween->set_enabled(false);
    tween->set_enabled(true);
    duration = tween->duration;
  }
  // The fade objects are hidden again after the tween's own duration. Without a tween the delay
  // stays 0.
  Invoke("FadeDone", duration, [this] { FadeDone(); });
}

void InterfaceScript::FadeDone() {
  if (!fadePanel) return;
  for (engine::Transform* child : fadePanel->transform()->children()) child->gameObject()->SetActive(false);
}

void InterfaceScript::CheckForControllers() {
  Debug::Log("[InterfaceScript] Detecting joystick names...!");
  std::vector<std::string> names = engine::Input::GetJoystickNames();
  for (const std::string& name : names) Debug::Log("[InterfaceScript] Joystick name: " + name);
  // The flag is only ever raised here. Finding no names leaves an earlier detection standing, so
  // focus stays shown once a pad has been seen.
  if (!names.empty()) {
    Debug::Log("[InterfaceScript] At least one joystick found!");
    Data::controllerUseDetected = true;
  } else {
    Debug::Log("[InterfaceScript] No joystick names found!");
  }
}

bool InterfaceScript::FocusShown() const { return Data::controllerUseDetected || keyboardFocus_; }

// The keyboard's first arrow press starts from the button a panel asked for.
void InterfaceScript::SetSelectedObject(GameObject* go) {
  engine::EventSystem* es = eventSystem ? eventSystem : engine::EventSystem::current();
  // The wish is kept even while focus is not shown; KeepFocus falls back on it after the first
  // arrow press, or once the button becomes visible.
  wantedSelection_ = engine::Ref<GameObject>(go);
  if (es) es->firstSelectedGameObject = engine::Ref<GameObject>(go);
  if (!FocusShown()) return;
  if (es) es->SetSelectedGameObject(go);
}

// A selection that was hidden moves to the button a panel asked for once it shows, else to any.
void InterfaceScript::KeepFocus() {
  GameObject* sel = selectedGUIObject.get();
  // A selection is lost when it is gone, hidden or not a button. PlayButton has a further
  // condition: it also counts as lost as soon as the menu panel is no longer visible.
  bool lost = !sel || !sel->activeInHierarchy() || !sel->GetComponent<engine::Button>() ||
              (sel->name == "PlayButton" && !Visible(menuPanel));
  if (!lost) return;
  GameObject* wanted = wantedSelection_.get();
  if (wanted && wanted->activeInHierarchy() && wanted->GetComponent<engine::Button>()) {
    if (engine::EventSystem* es = eventSystem ? eventSystem : engine::EventSystem::current())
      es->SetSelectedGameObject(wanted);
    return;
  }
  SelectAnyButtonObject();
}

void InterfaceScript::SelectByName(const std::string& name) {
  SetSelectedObject(GenericFunctionsScript::FindChild(gameObject(), name));
}

void InterfaceScript::SelectAnyButtonObject() {
  // The scratch vector is shared with SetUpButtonsInHierarchy, and each user clears it before
  // filling it. Its raw pointers are meant for the call at hand and must not be relied on in a
  // later frame.
  buttonScratch_.clear();
  gameObject()->GetComponentsInChildren(buttonScratch_);
  for (engine::Button* b : buttonScratch_) {
    // The branding button is passed over so that focus does not land on it by default; the first
    // other button found is taken and the search ends.
    if (b->gameObject()->name == "BrandingButton") continue;
    if (engine::EventSystem* es = eventSystem ? eventSystem : engine::EventSystem::current())
      if (FocusShown()) es->SetSelectedGameObject(b->gameObject());
    return;
  }
}

// Every active button reports its clicks here by its object's name. A button already wired keeps
// its one listener, so re-wiring every frame in the menus allocates nothing.
void InterfaceScript::SetUpButtonsInHierarchy(GameObject* root) {
  if (!root) return;
  buttonScratch_.clear();
  root->GetComponentsInChildren(buttonScratch_);
  for (engine::Button* b : buttonScratch_) SetUpButton(b);
}

void InterfaceScript::SetUpButton(engine::Button* button) {
  if (!button) return;
  // The address alone is not enough, since a new button may be created where a destroyed one
  // stood; the stored reference must still give this same button. The listener count must be
  // exactly 1, so a button that gained or lost listeners is wired afresh.
  auto wired = wiredButtons_.find(button);
  if (wired != wiredButtons_.end() && wired->second.get() == button && button->onClick.GetListenerCount() == 1)
    return;
  button->onClick.RemoveAllListeners();
  engine::Ref<GameObject> target(button->gameObject());
  // The listener holds a reference to the object and tests it at the click, so a button destroyed
  // in the meantime reports nothing.
  button->onClick.AddListener([this, target] {
    if (target) OnButton(target.get());
  });
  wiredButtons_[button] = engine::Ref<engine::Button>(button);
}

void InterfaceScript::ResetDynamicallySetButtons() {
  // Releases the touch inputs that are still held, so none of them stays pressed when its button
  // goes away without a release. Names that are not down are left alone.
  for (const char* name : {"Fire1", "Fire2", "Jump", "Crouch", "GorsanTime", "NextPrimaryWeapon"})
    if (engine::VirtualInput::GetButton(name)) engine::VirtualInput::SetButtonUp(name);
}

void InterfaceScript::MusicFadeOut() {
  // A running fade is stopped first; otherwise two sequences would write the music volume in turn.
  if (musicFade_) StopCoroutine(musicFade_);
  musicFade_ = StartCoroutine(MusicFadeOutSequence());
}

// The factor is cumulative, so the music falls fast in the first steps.
engine::Sequence InterfaceScript::MusicFadeOutSequence() {
  Debug::Log("[InterfaceScript] MusicFadeOutSequence started!");
  float v = 1.0f;
  if (DicDictionary* misc = Data::SharedDict("Misc"))
    if (const DicEntry* e = misc->Get("MusicVolume")) v = e->f();
  // From 1.0 the volume goes 0.99, 0.9702, 0.9411 and is near 0.57 after ten steps and 0.10 after
  // twenty. The 99 steps of 0.025 seconds take about 2.5 seconds in all, most of them almost
  // silent.
  for (int i = 99; i >= 1; --i) {
    v = v * float(i) * 0.01f;
    if (Scripts::audioManager) Scripts::audioManager->SetAllMusicVolume(v);
    co_await engine::Wait(0.025f);
  }
  Debug::Log("[InterfaceScript] MusicFadeOutSequenceout ended!");
}

// Links open in the desktop's browser, and only web links: the text comes from the language
// tables, never from the player.
void InterfaceScript::OpenURL(const std::string& url) {
  if (!Data::clickLinks) {
    Debug::Log("[InterfaceScript] OpenURL called. Globals ClickLinks was false!");
    return;
  }
  // Text without a dot is taken as a key of the language table, text with a dot as the address
  // itself. The prefix test comes after the lookup, so it covers both kinds; it is case-sensitive
  // and must match at position 0.
  std::string target = url.find('.') == std::string::npos ? QLocalization::Get(url) : url;
  if (target.rfind("https://", 0) != 0 && target.rfind("http://", 0) != 0) {
    Debug::LogWarning("[InterfaceScript] OpenURL refused, not a web link: " + target);
    return;
  }
  Debug::Log("[InterfaceScript] OpenURL called, opening: " + target);
  // The opener is a hook that may be empty, in which case the call is logged and nothing opens.
  if (engine::Application::openURL) engine::Application::openURL(target);
}

void InterfaceScript::PlaySFX(const char* name) {
  if (Scripts::audioManager) Scripts::audioManager->PlaySFX(name);
}

void InterfaceScript::SetMusicVolume(float volume) {
  if (Scripts::audioManager) Scripts::audioManager->SetAllMusicVolume(volume);
}

void InterfaceScript::QuitApplication() {
  Debug::Log("[InterfaceScript] Quit application.");
  engine::Application::Quit();
}

}  // namespace gorsan
