#pragma once
// The bot's way through the menus when the whole game is played from launch (gorsan --autoplay
// with no mission named): past the title, into the shop when the cash buys something that helps
// it fight, the mission select to the next mission in order, the results on to the next one, a
// lost mission retried, and out of the game from the title after the end-game panel (or once more
// from mission 1, when asked for several games). It clicks the same buttons a player does,
// through the input module.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"
#include "game/missions/MissionManager.h"

namespace engine {
class InputModule;
}

namespace gorsan {

struct AutoplayRunState {
  bool enabled = false;   // the program asked for it (a run driven by an input script is not)
  int games = 1;          // whole games to play in a row (the soak plays several)
  int lastMission = 0;    // a game ends once this one is won (0: at the end game)
  int gamesDone = 0;
  int nextMission = 1;    // of the game being played
  int lostInARow = 0;
  bool leaving = false;   // given up on the mission in play: out to the title
  bool finished = false;  // every game played (or given up)
  std::string gaveUpOn;   // the missions it could not win ("" when none)
};

class AutoplayMenus : public engine::Behaviour {
  GORSAN_CLONEABLE(AutoplayMenus)
 public:
  // Seconds between two clicks: panels play their intros, and a click that changes nothing is
  // tried again after this.
  static constexpr float ClickEvery = 0.6f;
  // A mission lost this often in a row ends the game (the bot cannot win it).
  static constexpr int TriesPerMission = 3;
  // A mission still in play after this long (ms) is left from the pause menu, as a player who is
  // stuck would: it counts as lost.
  static constexpr int MissionTimeLimit = 10 * 60 * 1000;

  // What carries over the scene loads of one run.
  static inline AutoplayRunState run;
  static void Reset() { run = AutoplayRunState{}; }
  // The bot takes the menus in this run, for aGames games, each to the end game or until
  // mission aLastMission is won (0: no such mission).
  static void Enable(int aGames, int aLastMission = 0) {
    run.enabled = true;
    run.games = aGames;
    run.lastMission = aLastMission;
  }

  // The shop item the bot would buy now with its cash; "" when none.
  static std::string WantedShopItem();

  void Start() override;
  void Update() override;

 private:
  // True when it clicked (or pressed) something this time.
  bool Act();
  bool Click(const std::string& aName);
  bool Key(engine::KeyCode aKey, bool aDown);

  // Counts a mission's end once, when it happens (its panel stays up for a while).
  void NoticeMissionEnd();
  // One game over (the end game, or a mission it keeps losing): the next one from mission 1, or
  // the end of the run.
  void GameOver(const std::string& aGaveUpOn);

  engine::InputModule* input_ = nullptr;
  MissionState seenState_ = MissionState::None;
  float wait_ = 0.0f;
  bool shopVisited_ = false;
  bool pauseHeld_ = false;
};

}  // namespace gorsan
