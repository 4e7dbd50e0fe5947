// The HUD's notices: pick-up and kill-streak pop-ups with their rewards, the cash counter, the
// hit overlay and the best-result rows of the intro.
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Gorsan.h"
#include "game/interface/AtlasSprites.h"
#include "game/interface/GamePanel.h"
#include "game/interface/ProgressRow.h"
#include "game/interface/QTweenAlpha.h"
#include "game/interface/QTweenPosition.h"
#include "game/missions/MedalsManager.h"
#include "game/missions/MissionLinks.h"
#include "game/missions/MissionManager.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/services/QLocalization.h"
#include "game/data/Scripts.h"

namespace gorsan {

using engine::Color;
using engine::Debug;
using engine::GameObject;

namespace {

// Each channel is cut to one byte, so the arguments must lie between 0 and 255.
Color Rgb(int r, int g, int b) { return Color::FromBytes(uint8_t(r), uint8_t(g), uint8_t(b)); }
// White with zero alpha: an outline in this colour is invisible.
const Color kClear{1, 1, 1, 0};

// What Notice does for a name besides showing it. Several names share an effect, while their
// colours are kept separately in Kind.
enum class Effect { None, Score, Health, Cash, Weapon, Explosive, Gadget, GadgetBonus, HiddenPackage, ColdOne, OneKill, Streak, Headshot };

// How one notice behaves and looks. The colours count only while their flag is set; otherwise
// Notice keeps its own defaults, white text with an invisible outline.
struct Kind {
  Effect effect = Effect::None;
  bool recolour = true;  // "Score" keeps the header colours
  Color header = Color::White(), headerOutline = kClear;
  bool describeColours = false;
  Color description = Color::White(), descriptionOutline = kClear;
};

// Built on the first call and kept for the whole run. The keys are the same names that Notice uses
// for the shared "PickUps" data and the localized texts, so a new pick-up needs all three to
// match.
const std::unordered_map<std::string, Kind>& Kinds() {
  static const std::unordered_map<std::string, Kind> kinds = [] {
    std::unordered_map<std::string, Kind> k(33);
    const Color black = Color::Black(), white = Color::White(), grey = Rgb(128, 128, 128);
    k["Score"] = {Effect::Score, false};
    for (const char* n : {"HealthSmall", "HealthBig"}) k[n] = {Effect::Health, true, Rgb(188, 28, 28), black};
    for (const char* n : {"CashSmall", "CashMedium", "CashBig", "CashBriefcase"}) k[n] = {Effect::Cash, true, Rgb(0, 197, 85), black};
    k["Silver"] = {Effect::Cash, true, grey, white};
    k["Gold"] = {Effect::Cash, true, Rgb(255, 210, 84), white};
    k["Ruby"] = {Effect::Cash, true, Rgb(255, 0, 0), Rgb(188, 28, 28)};
    k["Diamond"] = {Effect::Cash, true, Rgb(50, 100, 170), white};
    for (const char* n : {"Weapon", "AK47", "Remington", "Rpg", "DesertEagle"}) k[n] = {Effect::Weapon, true, Rgb(50, 100, 170), white};
    k["Explosive"] = {Effect::Explosive, true, Rgb(188, 28, 28), black};
    for (const char* n : {"Gadget", "Pigeon", "RapidFire", "TimeFreeze", "CashForKills", "Magnet"})
      k[n] = {Effect::Gadget, true, Rgb(253, 82, 21), Rgb(255, 210, 84)};
    k["GadgetBonus"] = {Effect::GadgetBonus, true, Rgb(253, 82, 21), Rgb(255, 210, 84)};
    k["HiddenPackage"] = {Effect::HiddenPackage, true, Rgb(255, 210, 84), Rgb(177, 35, 172), true, white, black};
    k["ColdOne"] = {Effect::ColdOne, true, Rgb(0, 197, 85), white};
    k["OneKill"] = {Effect::OneKill, false};
    // The streak names also serve as sprite names for the notice's icon, so each needs an
    // "Interface" sprite of the same name.
    k["DoubleKill"] = {Effect::Streak, true, white, grey, true, white, kClear};
    k["TripleKill"] = {Effect::Streak, true, Rgb(253, 82, 21), Rgb(188, 28, 28), true, white, kClear};
    k["MultiKill"] = {Effect::Streak, true, Rgb(188, 28, 28), Rgb(255, 85, 213), true, white, kClear};
    k["UltraKill"] = {Effect::Streak, true, Rgb(255, 85, 213), Rgb(177, 35, 172), true, white, kClear};
    k["GodLikeKill"] = {Effect::Streak, true, Rgb(177, 35, 172), black, true, white, kClear};
    k["Headshot"] = {Effect::Headshot, true, black, Rgb(188, 28, 28), true, white, black};
    return k;
  }();
  return kinds;
}

void SetLine(GameObject* popup, const char* child, const std::string& text, Color colour, Color outline) {
  engine::Transform* t = popup->transform()->Find(child);
  if (!t) return;
  GameObject* go = t->gameObject();
  // The word "None" is the sign for a hidden line. An empty text still leaves the line active.
  if (text == "None") {
    go->SetActive(false);
    return;
  }
  go->SetActive(true);
  if (auto* label = go->GetComponent<engine::Text>()) {
    label->text = text;
    label->color = colour;
  }
  if (auto* o = go->GetComponent<engine::Outline>()) o->effectColor = outline;
}

// Changes only the mission's number; UpdateScoreAndCash brings the text up to date on its next
// run.
void AddMissionScore(int value) { MissionManager::missionData.score += value; }

template <class Tween>
void Restart(Tween* tween) {
  // Disabling first matters for a tween that is still enabled, since enabling it again would
  // otherwise change nothing.
  if (!tween) return;
  tween->set_enabled(false);
  tween->set_enabled(true);
}

}  // namespace

void GamePanel::PickUp(const std::string& pickUpName, int aScore) { Notice(pickUpName, aScore, true); }

// Notice gets false for points that the mission already has, so they are not counted twice. The
// flag affects only the "Score" effect; other names add their value regardless.
void GamePanel::ShowScoreGain(int aScore) { Notice("Score", aScore, false); }

// Rewards and sound come before the check for a visible HUD, so a pick-up taken while the notices
// are hidden still pays. Only the pop-up is skipped.
void GamePanel::Notice(const std::string& pickUpName, int aScore, bool countScore) {
  std::string sound = "None";
  int value = 0;
  const DicDictionary* entry = nullptr;
  if (DicDictionary* all = Data::SharedDict("PickUps")) entry = all->GetDict(pickUpName);
  if (entry) {
    if (const DicEntry* s = entry->Get("sound")) sound = s->s();
    if (const DicEntry* v = entry->Get("value")) value = v->i();
  } else {
    // A missing entry is logged but does not stop the notice: it goes on with value 0 and no sound
    // from the data.
    Debug::LogError("[GamePanel] PickUp: the shared \"PickUps\" has no entry \"" + pickUpName + "\"");
  }
  // "Gold" reads "PickUpGoldHeaderText" and "PickUpGoldDescriptionText".
  std::string header = QLocalization::Get("PickUp" + pickUpName + "HeaderText");
  std::string description = QLocalization::Get("PickUp" + pickUpName + "DescriptionText");
  std::string icon = "None";
  std::vector<GameObject*> shown;
  GameObject::FindGameObjectsWithTag("PickUpDynamic", shown);
  // The tag set on each pop-up below finds the earlier ones here, so a new notice replaces the old
  // instead of covering it.
  for (GameObject* old : shown) old->world()->Destroy(old);

  Color headerColour = Color::White(), headerOutline = kClear;
  Color descriptionColour = Color::White(), descriptionOutline = kClear;
  auto kind = Kinds().find(pickUpName);
  // A name without a row keeps the default colours and has no special effect, but its texts and
  // sound still work.
  Effect effect = kind == Kinds().end() ? Effect::None : kind->second.effect;
  if (kind != Kinds().end()) {
    const Kind& k = kind->second;
    if (k.recolour) {
      headerColour = k.header;
      headerOutline = k.headerOutline;
    }
    if (k.describeColours) {
      descriptionColour = k.description;
      descriptionOutline = k.descriptionOutline;
    }
  }
  switch (effect) {
    case Effect::Score:
      header.clear();
      description = "+" + std::to_string(aScore);
      if (countScore) AddMissionScore(aScore);
      ScoreAnimation();
      break;
    case Effect::Health: HealthAnimation(); break;
    case Effect::Cash:
      // The text needs the multiplied amount, while AddCash takes the plain value and multiplies
      // it itself. With value 50 and multiplier 2 both come to 100; passing the product on would
      // give 200.
      description += " $ " + std::to_string(value * cashMultiplier);
      AddCash(value);
      break;
    case Effect::Weapon:
      WeaponAnimation();
      AddMissionScore(value);
      break;
    case Effect::Explosive:
      ExplosiveAnimation();
      AddMissionScore(value);
      break;
    case Effect::Gadget: AddMissionScore(value); break;
    case Effect::GadgetBonus:
      description += " +" + std::to_string(value);
      AddMissionScore(value);
      ScoreAnimation();
      break;
    case Effect::HiddenPackage:
      MissionManager::missionData.hiddenPackage = true;
      AdvanceMedal(MedalsManager::POSTMAN, 1);
      break;
    case Effect::ColdOne: AdvanceMedal(MedalsManager::THEPROFESSIONAL, 1); break;
    case Effect::Streak: icon = pickUpName; break;
    // Replaces whatever sound the data gave, so this one plays even if the entry is missing.
    case Effect::Headshot: sound = "Interface/PickUpHeadshot"; break;
    case Effect::OneKill:
    case Effect::None: break;
  }
  // This tests the name, not the effect, so "OneKill" earns its value here although its case above
  // does nothing.
  if (pickUpName.find("Kill") != std::string::npos) {
    description += " +" + std::to_string(value);
    AddMissionScore(value);
    ScoreAnimation();
  }
  if (sound != "None" && Scripts::audioManager) Scripts::audioManager->PlaySFX(sound);
  // A single kill gives score and sound but no pop-up. The parent must be active in the whole
  // hierarchy, so a hidden ancestor also stops the pop-up here.
  if (effect == Effect::OneKill || !pickUps || !pickUps->activeInHierarchy() || !pickUpTemplate) return;

  GameObject* popup = gameObject()->world()->Instantiate(pickUpTemplate.get(), pickUps.get());
  popup->tag = "PickUpDynamic";
  if (auto* rt = popup->GetComponent<engine::RectTransform>()) rt->anchoredPosition = {0, 64};
  popup->transform()->set_localScale(engine::Vector3(1.0f));
  if (engine::Transform* iconT = popup->transform()->Find("Icon")) {
    GameObject* iconGo = iconT->gameObject();
    if (icon != "None") {
      iconGo->SetActive(true);
      if (auto* image = iconGo->GetComponent<engine::Image>()) {
        image->sprite = AtlasSprites::Get("Interface", icon);
        image->SetNativeSize();
      }
      if (auto* rt = iconGo->GetComponent<engine::RectTransform>()) rt->anchoredPosition = {0, 128};
      // Almost zero, so the icon does not appear at full size before the restarted scale tween
      // takes over.
      iconT->set_localScale(engine::Vector3(0.001f));
      if (auto* p = iconGo->GetComponent<QTweenPosition>()) p->set_enabled(false);
      Restart(iconGo->GetComponent<QTweenScale>());
      Restart(iconGo->GetComponent<QTweenRotation>());
    } else {
      iconGo->SetActive(false);
    }
  }
  // "Score" clears its header, which becomes a single space here: the line stays active but looks
  // blank.
  SetLine(popup, "Header", header.empty() ? std::string(" ") : header, headerColour, headerOutline);
  SetLine(popup, "Description", description, descriptionColour, descriptionOutline);
}

void GamePanel::AddCash(int amount) {
  // The multiplier is applied here, so callers pass the plain amount. The medal below is given the
  // new total, not the amount added.
  GameData::cash += cashMultiplier * amount;
  CashAnimation();
  AdvanceMedal(MedalsManager::MONEYMAN, GameData::cash);
}

// Kills during bullet time count but are announced only after a later kill outside it.
void GamePanel::AddKillStreakKill() {
  ++killStreakAmount;
  Gorsan* hero = Scripts::gorsan.get();
  // In bullet time only the count goes up; counter, tweens and timer stay untouched.
  // UpdateBulletTime shows the count when slow motion ends.
  if (hero && hero->isInBulletTime) return;
  if (killStreak) killStreak->SetActive(true);
  if (killStreakText) killStreakText->text = "x" + std::to_string(killStreakAmount);
  Restart(killStreakTweenScale.get());
  Restart(killStreakTweenAlpha.get());
  // Each kill sets the timer back to three seconds, so a streak lasts as long as the gaps between
  // kills are shorter than that.
  killStreakTimer = 3.0f;
}

void GamePanel::ActivateHit(int amount) {
  hitAmount = amount;
  // A running low-health loop is stopped only by 0. An ordinary hit during it plays its sound and
  // leaves the loop alone, and without a loop a new hit cuts off the last one.
  if (amount == 0 || !hitLooping) {
    if (hitSequence_) StopCoroutine(hitSequence_);
    hitSequence_ = {};
    // The stopped sequence may have been waiting with a frame on screen, so the image has to be
    // hidden here.
    if (hitImage) hitImage->set_enabled(false);
    hitLooping = false;
  }
  if (amount >= 1 && Scripts::audioManager) Scripts::audioManager->PlaySFX("Interface/Hit");
  if (amount != 0 && !hitLooping) hitSequence_ = StartCoroutine(HitSequence(amount));
}

// -1 loops (low health); 1 to 3 show that many of the last overlay frames once.
engine::Sequence GamePanel::HitSequence(int amount) {
  if (amount == -1) {
    // Set for as long as the loop runs, which keeps ActivateHit from starting a second sequence
    // over it.
    hitLooping = true;
    hitTimes = 9999;
    amount = 3;
  } else {
    hitLooping = false;
    hitTimes = 1;
  }
  // Keeps the frame index inside the array: an amount of 5 becomes 3, and anything below 1 becomes
  // 1.
  amount = std::clamp(amount, 1, 3);
  static const char* const frames[] = {"Hit1", "Hit2", "Hit3"};
  for (int i = 0; i < hitTimes; ++i) {
    if (hitImage) hitImage->set_enabled(true);
    // An amount of 2 starts at f = 2 and shows "Hit2" then "Hit3"; an amount of 3 starts at
    // "Hit1". Each frame stays for a quarter of a second.
    for (int f = 4 - amount; f <= 3; ++f) {
      if (hitImage) hitImage->sprite = AtlasSprites::Get("Interface", frames[f - 1]);
      co_await engine::Wait(0.25f);
    }
    if (hitImage) hitImage->set_enabled(false);
    co_await engine::Wait(0.25f);
  }
  hitLooping = false;
  Debug::Log("HitSequence ended!");
}

// The best results of this mission from earlier runs; nothing counts before a completion.
void GamePanel::CheckProgress(GameObject* aProgress) {
  if (!aProgress) return;
  // The targets come from the running mission and the results from the saved one with the same id.
  const MissionData& running = MissionManager::missionData;
  const MissionData* saved = MissionManager::GetMissionByID(running.mission);
  // Also guards the pointer: each later use of saved is reached only when this is true.
  bool done = saved && saved->completed;
  auto row = [&](const char* name) {
    engine::Transform* t = aProgress->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  };
  bool package = done && saved->hiddenPackage;
  ProgressRow::Fill(row("HiddenPackage"), package,
                    QLocalization::Get(package ? "FindPackageSuccesText" : "FindPackageText"));
  // Reaching the target exactly counts, for the time here and for the score below. A goal not yet
  // met gets the target value appended to its text.
  bool time = done && saved->totalTime <= running.targetTime;
  ProgressRow::Fill(row("TargetTime"), time,
                    time ? QLocalization::Get("BeatTimeSuccesText")
                         : QLocalization::Get("BeatTimeText") + " " +
                               GenericFunctionsScript::ConvertTimeToStringMSS(running.targetTime));
  bool score = done && running.targetScore <= saved->totalScore;
  ProgressRow::Fill(row("TargetScore"), score,
                    score ? QLocalization::Get("BeatScoreSuccesText")
                          : QLocalization::Get("BeatScoreText") + " " + std::to_string(running.targetScore));
}

}  // namespace gorsan
