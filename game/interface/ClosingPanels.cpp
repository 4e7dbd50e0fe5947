/*
 * Runs three timed closing screens as coroutines: Start silences the audio, switches the panel's
 * children off and starts a sequence that turns pieces back on between waits. The results sequence
 * awaits a nested one for the target rows, then shows cash and buttons, saves and sets the done
 * flag. The end screen instead leaves its comment cycle running beside it. Texts and outcomes come
 * from the shared MissionManager and GameData statics, and Show and SetText pass over pieces that
 * are not set.
 */
#include "game/interface/ClosingPanels.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingSample.h"
#include "game/interface/InterfaceScript.h"
#include "game/interface/ProgressRow.h"
#include "game/interface/QTweenAlpha.h"
#include "game/missions/MissionManager.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/services/QLocalization.h"
#include "game/data/Scripts.h"
#include "game/data/UserData.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;
using engine::Wait;

namespace {

AudioManager* Audio() { return Scripts::audioManager.get(); }
void Sfx(const char* name) {
  if (Audio()) Audio()->PlaySFX(name);
}
void Show(const engine::Ref<GameObject>& go, bool on = true) {
  if (go) go->SetActive(on);
}
// Switches off the direct children and leaves the panel object itself active, since the panel's
// own coroutine has to run on it.
void StopSoundAndHideChildren(GameObject* panel) {
  if (Audio()) {
    Audio()->StopAllSFX();
    Audio()->StopAllMusic();
  }
  for (engine::Transform* child : panel->transform()->children()) child->gameObject()->SetActive(false);
}
// Full volume when the "Misc" dictionary or its entry is missing.
float MiscMusicVolume() {
  if (DicDictionary* misc = Data::SharedDict("Misc"))
    if (const DicEntry* e = misc->Get("MusicVolume")) return e->f();
  return 1.0f;
}
// Does nothing when the group, the child or its Text is missing, so a layout may leave any of them
// out.
void SetText(const engine::Ref<GameObject>& group, const char* child, const std::string& text) {
  if (!group) return;
  if (engine::Transform* t = group->transform()->Find(child))
    if (auto* label = t->gameObject()->GetComponent<engine::Text>()) label->text = text;
}
void Select(const engine::Ref<GameObject>& go) {
  if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->SetSelectedObject(go.get());
}
// Picks one of several numbered texts at random: kind "ResultsComment" and a draw of 3 give the
// key "ResultsComment3Text".
std::string Comment(const char* kind) {
  return QLocalization::Get(std::string(kind) + std::to_string(engine::Random::Range(1, 6)) + "Text");
}
std::string Cash() { return "$" + GenericFunctionsScript::AddSeparatorInInt(GameData::cash, ","); }

}  // namespace

void ResultsPanel::Start() {
  // Hiding comes before the sequence starts, because the sequence switches the same children on
  // and a later hide would undo it.
  StopSoundAndHideChildren(gameObject());
  StartCoroutine(ResultsPanelSequence());
}

engine::Sequence ResultsPanel::ResultsPanelSequence() {
  // A reference to the shared mission data, not a copy: what is read after a wait is the value at
  // that moment.
  const MissionData& data = MissionManager::missionData;
  Debug::Log("[ResultsPanel] ResultsPanelSequence started");
  Show(filter);
  Show(header);
  Sfx("Interface/Results");
  if (Audio()) Audio()->PlayMusic("Results", MiscMusicVolume(), -1);
  co_await Wait(1.5f);

  if (comment) {
    comment->gameObject()->SetActive(true);
    comment->text = Comment("ResultsComment");
  }
  Sfx("Interface/Achievement");
  co_await Wait(1.0f);

  Show(score);
  SetText(score, "ScoreValue", std::to_string(data.score));
  Sfx("Interface/ScoreLarge");
  // Compared with the best score, stored as this run's score.
  if (GameData::highscore < data.totalScore) {
    GameData::highscore = data.score;
    co_await Wait(1.0f);
    Show(newHighscore);
    Sfx("Interface/HighScore");
  }
  Show(time);
  // A label that was not set is looked up once under the time group's "Value" child and then kept.
  if (!timeValueText && time)
    if (engine::Transform* v = time->transform()->Find("Value")) timeValueText = v->gameObject()->GetComponent<engine::Text>();
  if (timeValueText) timeValueText->text = GenericFunctionsScript::ConvertTimeToStringMSS(data.time);
  co_await Wait(1.0f);

  // Awaited, not started beside this one, so the target rows are all shown before the cash
  // appears.
  co_await engine::Run(ProgressSequence());

  Show(cash);
  SetText(cash, "CashValue", Cash());
  Sfx("Interface/Buy");
  co_await Wait(1.0f);

  Show(brandingButton);
  // On the mission where the loop point is reached the end button replaces both quit and continue;
  // otherwise those two show and the end button stays hidden. The selection follows the same
  // choice, so it lands on a button that was just shown.
  bool last = data.mission == GameData::loopMissionsAt;
  Show(endGameButton, last);
  Show(quitButton, !last);
  Show(continueButton, !last);
  Select(last ? endGameButton : continueButton);
  // Saved after the high score was updated, and before the flag, so sequenceDone() turns true
  // after the save was called.
  UserData::Save();
  done_ = true;
  Debug::Log("[ResultsPanel] ResultsPanelSequence ended");
}

// Each met target waits half a second before its row, so trophies arrive one by one.
engine::Sequence ResultsPanel::ProgressSequence() {
  const MissionData& data = MissionManager::missionData;
  Show(progress);
  if (!progress) co_return;
  GameObject* rows[3] = {};
  const char* names[3] = {"TargetScore", "TargetTime", "HiddenPackage"};
  for (int i = 0; i < 3; ++i)
    if (engine::Transform* t = progress->transform()->Find(names[i])) rows[i] = t->gameObject();
  // Start hid the panel's direct children, and the rows sit one level deeper, so they are hidden
  // here or they could all appear together with their parent. They were looked up first and are
  // switched on again one by one.
  for (engine::Transform* child : progress->transform()->children()) child->gameObject()->SetActive(false);
  co_await Wait(1.0f);

  // The targets are judged on the totals, not on the score and time shown above, and reaching a
  // target exactly counts: 5000 against 5000 is met, as is a time equal to the target time.
  bool scoreMet = data.totalScore >= data.targetScore;
  if (scoreMet) co_await Wait(0.5f);
  if (rows[0]) rows[0]->SetActive(true);
  ProgressRow::Fill(rows[0], scoreMet, QLocalization::Get(scoreMet ? "BeatScoreSuccesText" : "BeatScoreFailureText"));
  Sfx("Interface/Trophy");

  bool timeMet = data.totalTime <= data.targetTime;
  if (timeMet) co_await Wait(0.5f);
  if (rows[1]) rows[1]->SetActive(true);
  ProgressRow::Fill(rows[1], timeMet, QLocalization::Get(timeMet ? "BeatTimeSuccesText" : "BeatTimeFailureText"));
  if (timeMet) Sfx("Interface/Trophy");

  bool found = data.hiddenPackage;
  if (found) co_await Wait(0.5f);
  if (rows[2]) rows[2]->SetActive(true);
  ProgressRow::Fill(rows[2], found, QLocalization::Get(found ? "FindPackageSuccesText" : "FindPackageFailureText"));
  Sfx("Interface/Trophy");
}

// Reads the cash afresh, so it can be called after the amount has changed. It also shows the cash
// group if the sequence has not got that far.
void ResultsPanel::UpdateCash() {
  Show(cash);
  SetText(cash, "CashValue", Cash());
  Sfx("Interface/Buy");
}

void GameOverPanel::Start() {
  StopSoundAndHideChildren(gameObject());
  StartCoroutine(GameOverPanelSequence());
}

engine::Sequence GameOverPanel::GameOverPanelSequence() {
  Debug::Log("GameOverPanelSequence started");
  Show(background);
  Show(filter);
  Show(header);
  Sfx("Interface/GameOver");
  co_await Wait(1.5f);

  if (comment) {
    comment->gameObject()->SetActive(true);
    comment->text = Comment("GameOverComment");
  }
  Sfx("Interface/UnEquip");
  co_await Wait(1.0f);

  Show(brandingButton);
  Show(quitButton);
  Show(retryButton);
  Select(retryButton);
  // Asked for last, when the buttons are up and retry is selected; without an advertising object
  // the sequence simply ends.
  if (AdvertisingSample* ads = Scripts::advertising.get()) ads->ShowInterstitial();
  Debug::Log("GameOverPanelSequence ended");
}

void EndGamePanel::Start() {
  StopSoundAndHideChildren(gameObject());
  StartCoroutine(EndGameSequence());
}

engine::Sequence EndGamePanel::EndGameSequence() {
  Debug::Log("[EndGamePanel] EndGameSequence started.");
  Show(background);
  if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->Fade("FadeInMenu");
  if (Audio()) Audio()->PlayMusic("EndGame", 1.0f, -1);
  co_await Wait(3.0f);
  Show(header);
  co_await Wait(3.0f);
  Show(content);
  co_await Wait(3.0f);
  // Started beside this sequence because the cycle has no end: awaiting it would keep the buttons
  // below from ever showing. Comments begin 9 seconds in, the buttons follow at 15.
  StartCoroutine(CommentCycle());
  co_await Wait(6.0f);
  Show(brandingButton);
  Show(endGameBackButton);
  Select(endGameBackButton);
}

engine::Sequence EndGamePanel::CommentCycle() {
  // The index runs 0 to 4 and wraps, giving EndGameComment1Text to EndGameComment5Text and then
  // the first again, one full turn a minute.
  for (int i = 0;; i = (i + 1) % 5) {
    if (comment) {
      comment->gameObject()->SetActive(true);
      comment->text = QLocalization::Get("EndGameComment" + std::to_string(i + 1) + "Text");
      if (auto* tween = comment->gameObject()->GetComponent<QTweenAlpha>()) {
        // Switching the tween off and on puts it through being enabled again for each new text.
        tween->set_enabled(false);
        tween->set_enabled(true);
      }
    }
    co_await Wait(12.0f);
  }
}

}  // namespace gorsan
