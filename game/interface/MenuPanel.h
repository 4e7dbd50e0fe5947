#pragma once
// The title screen over the city: the first time after launch the title builds up word by word
// with shots, white flashes and camera shakes, then the menu buttons appear; later visits (or a
// skip) show everything at once.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace gorsan {

class MenuPanel : public engine::Behaviour {
  GORSAN_CLONEABLE(MenuPanel)
 public:
  using Object = engine::Ref<engine::GameObject>;
  Object brandingButton, brandingBadge, tamsoGamesPresents;
  Object titleWordOne, titleWordTwo, titleWordThree, cerceve;
  Object smallPrint, shopButton, achievementsButton, creditsButton, moreGamesButton, playButton;
  Object menuSkipButton, quitApplicationButton, reklam;

  void Start() override;
  void Update() override;
  void SkipMenuPanelSequence();
  void ChangeNavigation();
  bool sequenceRunning() const { return bool(sequence_); }

 private:
  engine::Sequence MenuPanelSequence();
  void Bang(float shake, const char* fade, std::initializer_list<const char*> sounds);
  void ShowMenuButtons();
  void LogInteractive();
  engine::SequenceHandle sequence_;
  bool interactiveLogged_ = false;
};

}  // namespace gorsan
