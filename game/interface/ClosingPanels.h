#pragma once
// The screens that close a mission or the game: results, game over and the end of the game. Each
// stops the sound when it first runs, hides its pieces and reveals them step by step.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {
class Text;
}

namespace gorsan {

class ResultsPanel : public engine::Behaviour {
  GORSAN_CLONEABLE(ResultsPanel)
 public:
  using Object = engine::Ref<engine::GameObject>;
  Object filter, brandingButton, cash, time;
  engine::Ref<engine::Text> timeValueText;
  Object header;
  engine::Ref<engine::Text> comment;
  Object score, newHighscore, quitButton, continueButton, endGameButton, progress;

  void Start() override;
  void UpdateCash();
  bool sequenceDone() const { return done_; }

 private:
  engine::Sequence ResultsPanelSequence();
  engine::Sequence ProgressSequence();
  bool done_ = false;
};

class GameOverPanel : public engine::Behaviour {
  GORSAN_CLONEABLE(GameOverPanel)
 public:
  using Object = engine::Ref<engine::GameObject>;
  Object background, filter, brandingButton, header;
  engine::Ref<engine::Text> comment;
  Object quitButton, retryButton;

  void Start() override;

 private:
  engine::Sequence GameOverPanelSequence();
};

class EndGamePanel : public engine::Behaviour {
  GORSAN_CLONEABLE(EndGamePanel)
 public:
  using Object = engine::Ref<engine::GameObject>;
  Object background, brandingButton, header, content;
  engine::Ref<engine::Text> comment;
  Object endGameBackButton;

  void Start() override;

 private:
  engine::Sequence EndGameSequence();
  engine::Sequence CommentCycle();
};

}  // namespace gorsan
