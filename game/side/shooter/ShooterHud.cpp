/*
 * Copies the manager's score, lives and wave count into texts when they differ from the values
 * cached last frame; the caches start at -1, so the first pass fills the texts.
 */
#include "game/side/shooter/ShooterHud.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/side/shooter/ShootExampleManager.h"

namespace gorsan {

void ShooterHud::Update() {
  ShootExampleManager* m = ShootExampleManager::Find();
  if (!m) return;
  if (scoreText && m->score != score_) scoreText->text = "SCORE " + std::to_string(m->score);
  if (livesText && m->lives != lives_) {
    std::string hearts;
    // Three lives give "LIVES + + +", with no space before the first mark.
    for (int i = 0; i < m->lives; ++i) hearts += i ? " +" : "+";
    livesText->text = "LIVES " + hearts;
    // Changes only along with the lives, so a new game that restores them also clears the message.
    if (messageText) messageText->text = m->lives > 0 ? "" : "GAME OVER - press R to fly again";
  }
  if (waveText && m->wavesStarted != waves_) waveText->text = "WAVE " + std::to_string(m->wavesStarted);
  score_ = m->score;
  lives_ = m->lives;
  waves_ = m->wavesStarted;
}

}  // namespace gorsan
