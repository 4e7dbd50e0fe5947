#pragma once
// The interface controller of the game scene: which panel is visible, the screen fades, the
// pause, game-over, results, quit and retry transitions, the button dispatch by name, gamepad
// selection, the music fade and short cinematic camera shots.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"

namespace engine {
class EventSystem;
class Text;
}  // namespace engine
namespace gorsan {
class GamePanel;
}

namespace gorsan {

class InterfaceScript : public engine::Behaviour {
  GORSAN_CLONEABLE(InterfaceScript)
 public:
  using Panel = engine::Ref<engine::GameObject>;

  engine::EventSystem* eventSystem = nullptr;
  Panel preloaderPanel;
  Panel splashPanel;
  Panel missionSelectPanel;
  Panel shopPanel;
  Panel gamePanel;
  Panel fadePanel;
  Panel menuPanel;
  Panel achievementPanel;
  Panel pausePanel;
  Panel optionsPanel;
  Panel gameOverPanel;
  Panel resultsPanel;
  Panel helpPanel;
  Panel settingsPanel;
  Panel controlsPanel;
  Panel achievementsOverviewPanel;
  Panel confirmationPanel;
  Panel creditsPanel;
  Panel endGamePanel;
  Panel overlayPanel;
  Panel mapPanel;
  engine::Ref<GamePanel> gamePanelScript;
  Panel goToPanel;
  engine::Ref<engine::Text> creditsVersionText;
  bool cinematicInProgress = false;
  std::string previousCameraSetting;
  engine::Ref<engine::GameObject> previousCameraObject;
  engine::Ref<engine::GameObject> selectedGUIObject;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void OnButton(const std::string& aButtonName);
  void OnButton(engine::GameObject* aButton);
  void ButtonOnPointerDown(engine::GameObject* aButton);
  void ButtonOnPointerExit(engine::GameObject* aButton);
  void OnRollover(engine::GameObject* aButton);
  void OnRollover(const std::string& aButtonName);

  void StartPreloader();
  void StartSplash();
  void StartMenu();
  void StartGame();
  void EndMenu();
  void BackToMenu();
  void GoToMenuPanel(engine::GameObject* panel);
  void OpenMenuPanel();

  void EndGame();
  void RetryGame();
  void ContinueGame();
  void LevelQuitGame();
  void LevelRetryGame();

  void PauseGame();
  void UnPauseGame();
  // The map screen over the paused game; from the pause menu its back button returns there.
  void OpenMapScreen(bool fromPause);
  void CloseMapScreen();
  bool MapScreenShown() const;
  void GameOver();
  void GameOverInvoke();
  void Results();
  void ResultsInvoke();
  void DisplayAchievement(int number);

  void Trigger(const std::string& triggerName);
  void ActivateCinematicShot(const std::string& name);
  void DeactivatCinematicShot();
  void GamePanelSetActive();

  void Fade(const std::string& fadeName);
  void FadeDone();

  void SetSelectedObject(engine::GameObject* go);
  void SelectAnyButtonObject();
  void CheckForControllers();
  void SetUpButtonsInHierarchy(engine::GameObject* root);
  void SetUpButton(engine::Button* button);
  void ResetDynamicallySetButtons();
  void MusicFadeOut();
  void OpenURL(const std::string& url);

  // The mission ended (completed, failed or quit): a cinematic still running when it ends must
  // not hand input, pausing or the HUD back.
  bool MissionOver() const { return missionOver_; }
  // Buttons show focus once a pad was found or the keyboard moved through a menu.
  bool FocusShown() const;
  // Escape for the open panels; true when one of them took it.
  bool HandleEscapeKey();

 private:
  void OpenPanelFromMenu(engine::GameObject* panel, const std::string& ambient, const std::string& anchor);
  void SettingsOrHelp(engine::GameObject* panel, const std::string& anchor);
  void BackFromSettingsOrHelp(engine::GameObject* panel);
  void MapButton(bool open);
  void MoveCamera(const std::string& anchor, const std::string& setting);
  void RememberCamera();
  void HidePanels(std::initializer_list<engine::GameObject*> panels);
  void ApplyAmbient(const std::string& style);
  void PlaySFX(const char* name);
  void SetMusicVolume(float volume);
  void QuitApplication();
  void SelectByName(const std::string& name);
  engine::Sequence MusicFadeOutSequence();

  void KeepFocus();

  bool missionOver_ = false;
  bool mapFromPause_ = false;
  bool keyboardFocus_ = false;
  engine::Ref<engine::GameObject> wantedSelection_;
  engine::SequenceHandle musicFade_;
  std::vector<engine::Button*> buttonScratch_;
  std::unordered_map<engine::Button*, engine::Ref<engine::Button>> wiredButtons_;
};

}  // namespace gorsan
