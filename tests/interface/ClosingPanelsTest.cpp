// Results, game over and the adverts: the order and timing of the reveals, the buttons offered,
// the high score, and the moments an advert is asked for.
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/startup/LevelScript.h"
#include "game/ads/AdComponents.h"
#include "game/ads/AdsBackend.h"
#include "game/ads/AdsOverlay.h"
#include "game/ads/AdvertisingSample.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/missions/MissionManager.h"
#include "game/services/QLocalization.h"
#include "tests/interface/InterfaceFixture.h"

namespace interface_test {
namespace {

using namespace engine;

// Runs in a built level, where the tests open the closing panels directly by activating them
// instead of playing a mission to its end.
class Closing : public InterfaceFixture {
 protected:
  void SetUp() override { Build("Level"); }
  // True only when the child and all its parents are active. A panel or child that cannot be found
  // counts as not shown.
  bool Shown(const char* panel, const char* child) {
    GameObject* p = world->Find(panel);
    Transform* t = p ? p->transform()->Find(child) : nullptr;
    return t && t->gameObject()->activeInHierarchy();
  }
  bool RowShown(const char* row) {
    GameObject* p = world->Find("ResultsPanel");
    Transform* t = p ? p->transform()->Find(std::string("Progress/") + row) : nullptr;
    return t && t->gameObject()->activeInHierarchy();
  }
  void ShowResults() {
    // None of the scores used with this helper comes near a million, so the new high score stays
    // out of the reveal and its timing.
    GameData::highscore = 1000000;
    ui->resultsPanel->SetActive(true);
  }
};

struct RevealCase {
  const char* what;
  bool allMet;
  float score, time, package, buttons;  // seconds after the screen opens
};

// Each met target waits half a second more, so trophies arrive one by one.
class ResultsReveal : public Closing, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(ResultsReveal, RowsComeInOrderAndOnTime) {
  const RevealCase& c = GetParam();
  gorsan::MissionData& d = MissionManager::missionData;
  d.mission = 2;
  // A target score is met from above and a target time from below: 900 against 500 and 30000
  // against 60000 meet them, 100 and 120000 do not.
  d.score = d.totalScore = c.allMet ? 900 : 100;
  d.targetScore = 500;
  d.time = d.totalTime = c.allMet ? 30000 : 120000;
  d.targetTime = 60000;
  d.hiddenPackage = c.allMet;
  // Mission 2 lies well before the last one, so the panel offers to continue and not the end of
  // the game.
  GameData::loopMissionsAt = 30;
  log.Clear();
  ShowResults();
  float t = 0.0f;
  // Moves to a moment counted from the opening of the panel and runs just the time still missing.
  // After until(4.95), until(5.05) runs 0.1 seconds. The moments must be given in rising order.
  auto until = [&](float at) {
    Seconds(at - t);
    t = at;
  };
  // Looks 0.05 seconds before and after the expected moment, which pins the reveal to a window of
  // a tenth of a second.
  until(c.score - 0.05f);
  EXPECT_FALSE(RowShown("TargetScore"));
  until(c.score + 0.05f);
  EXPECT_TRUE(RowShown("TargetScore"));
  // With no target met both rows arrive at 4.5. The test already stands at 4.55 then, so there is
  // no earlier moment left to look at.
  if (c.time > c.score) {
    until(c.time - 0.05f);
    EXPECT_FALSE(RowShown("TargetTime"));
  }
  until(c.time + 0.05f);
  EXPECT_TRUE(RowShown("TargetTime"));
  until(c.package + 0.05f);
  EXPECT_TRUE(RowShown("HiddenPackage"));
  EXPECT_TRUE(Shown("ResultsPanel", "Cash"));
  until(c.buttons - 0.1f);
  EXPECT_FALSE(Shown("ResultsPanel", "ContinueButton"));
  until(c.buttons + 0.1f);
  EXPECT_TRUE(Shown("ResultsPanel", "ContinueButton"));
  EXPECT_TRUE(Shown("ResultsPanel", "QuitButton"));
  EXPECT_FALSE(Shown("ResultsPanel", "EndGameButton"));
  EXPECT_TRUE(LoggedInOrder({"[ResultsPanel] ResultsPanelSequence started", "[ResultsPanel] ResultsPanelSequence ended"}));
}

// With all targets met the rows follow at 5.0, 5.5 and 6.0; with none met they share 4.5. The
// buttons come one second after the package row in both cases: 7.0 and 5.5.
INSTANTIATE_TEST_SUITE_P(Interface, ResultsReveal,
                         ::testing::Values(RevealCase{"EveryTargetMet", true, 5.0f, 5.5f, 6.0f, 7.0f},
                                           RevealCase{"NoTargetMet", false, 4.5f, 4.5f, 4.5f, 5.5f}),
                         [](const ::testing::TestParamInfo<RevealCase>& info) { return std::string(info.param.what); });

TEST_F(Closing, TheLastMissionOffersOnlyTheEndOfTheGame) {
  // The mission equals loopMissionsAt, which makes it the last. The 8 seconds below outlast the
  // slowest reveal, whose buttons come at 7.0.
  MissionManager::missionData.mission = 30;
  GameData::loopMissionsAt = 30;
  ShowResults();
  Seconds(8.0f);
  EXPECT_TRUE(Shown("ResultsPanel", "EndGameButton"));
  EXPECT_FALSE(Shown("ResultsPanel", "ContinueButton"));
  EXPECT_FALSE(Shown("ResultsPanel", "QuitButton"));
}

// The high score is beaten by the best score but stores this run's score.
TEST_F(Closing, TheHighScoreComparesTheBestScoreAndStoresThisRun) {
  // The best score of 800 beats 500, yet 300 is stored, so the saved value goes down. The panel is
  // opened directly because ShowResults would raise the high score to a million.
  MissionManager::missionData.score = 300;
  MissionManager::missionData.totalScore = 800;
  GameData::highscore = 500;
  ui->resultsPanel->SetActive(true);
  Seconds(3.6f);
  EXPECT_EQ(GameData::highscore, 300);
  EXPECT_TRUE(Shown("ResultsPanel", "NewHighscore"));
}

TEST_F(Closing, GameOverRevealsItsButtonsThenAsksForAnAdvert) {
  ui->gameOverPanel->SetActive(true);
  // The buttons must appear between 2.4 and 2.6 seconds, and the advert is asked for in that same
  // window, not when the panel opens.
  Seconds(2.4f);
  EXPECT_FALSE(Shown("GameOverPanel", "RetryButton"));
  EXPECT_EQ(Scripts::advertising->interstitialsRequested, 0);
  Seconds(0.2f);
  EXPECT_TRUE(Shown("GameOverPanel", "RetryButton"));
  EXPECT_TRUE(Shown("GameOverPanel", "QuitButton"));
  EXPECT_EQ(Scripts::advertising->interstitialsRequested, 1);
  EXPECT_TRUE(LoggedInOrder({"GameOverPanelSequence started", "[AdvertisingSample] ShowInterstitial called",
                             "GameOverPanelSequence ended"}));
  // The stub loads, then shows the card once.
  Seconds(2.0f);
  auto* overlay = world->Find("Advertising")->GetComponent<gorsan::AdsOverlay>();
  EXPECT_TRUE(overlay->cardVisible());
  EXPECT_EQ(gorsan::AdsBackend::interstitialsShown, 1);
}

TEST_F(Closing, TheAdvertCardClosesOnlyAfterItsCountdown) {
  // Loads by hand and gives the stub time to finish, so that ShowInterstitial has an advert ready
  // and the card is up at once.
  gorsan::AdsBackend::SharedInterstitial().LoadAd({});
  Seconds(2.0f);
  Scripts::advertising->ShowInterstitial();
  auto* overlay = world->Find("Advertising")->GetComponent<gorsan::AdsOverlay>();
  ASSERT_TRUE(overlay->cardVisible());
  // Calls the close directly, past the button, to show that the card itself refuses until the
  // countdown is over.
  overlay->CloseCard();
  EXPECT_TRUE(overlay->cardVisible()) << "the close button counts down first";
  Seconds(3.1f);
  EXPECT_TRUE(overlay->closeButton->interactable());
  // This time the close goes through a real click, which needs the button to be interactable by
  // now.
  uiModule.eventSystem().ClickByName("AdCloseButton");
  Step(1);
  EXPECT_FALSE(overlay->cardVisible());
}

// Showing uses the advert up, so the per-frame check of the scene's interstitial shows it once.
TEST_F(Closing, AnInterstitialIsShownOncePerLoad) {
  auto* reklam = world->CreateObject("Reklam")->AddComponent<gorsan::ReklamInterstitial>();
  Seconds(2.0f);
  EXPECT_EQ(gorsan::AdsBackend::interstitialsShown, 1);
  EXPECT_FALSE(reklam->interstitial->IsLoaded());
  // As long again as the first wait: without a new load the count has to stay at 1.
  Seconds(2.0f);
  EXPECT_EQ(gorsan::AdsBackend::interstitialsShown, 1);
}

// Quitting from pause leaves a flag behind, and the menu's title uses it up by asking for one
// advert.
TEST_F(Closing, QuittingFromPauseShowsAnAdvertInTheMenuOnce) {
  Scripts::levelScript->PauseGame();
  ui->OnButton("PauseQuitButton");
  EXPECT_TRUE(Scripts::advertising->forceShowInterstitial);
  // Back in the menu after the title was seen once: the title shows at once, with the advert.
  GameData::skipMenuPanelSequence = true;
  ui->StartMenu();
  Step(3);
  EXPECT_EQ(Scripts::advertising->interstitialsRequested, 1);
  EXPECT_FALSE(Scripts::advertising->forceShowInterstitial);
  // The second start of the menu finds the flag cleared, so the number of requests does not move.
  ui->StartMenu();
  Step(3);
  EXPECT_EQ(Scripts::advertising->interstitialsRequested, 1);
}

TEST_F(Closing, TheEndGameCommentsCycleFromTheFirstAfterTheFifth) {
  ui->endGamePanel->SetActive(true);
  // The first comment is up at 9.1 seconds and each one lasts 12. Five of them take 60 seconds, so
  // the first is back at 69.1 and the second follows at 81.1.
  Seconds(9.1f);
  auto* comment = world->Find("EndGamePanel")->transform()->Find("Comment")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(comment->text, gorsan::QLocalization::Get("EndGameComment1Text"));
  Seconds(12.0f * 5);
  EXPECT_EQ(comment->text, gorsan::QLocalization::Get("EndGameComment1Text"));
  Seconds(12.0f);
  EXPECT_EQ(comment->text, gorsan::QLocalization::Get("EndGameComment2Text"));
  EXPECT_TRUE(Shown("EndGamePanel", "EndGameBackButton"));
}

}  // namespace
}  // namespace interface_test
