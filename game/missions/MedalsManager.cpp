/*
 * Counts medal progress and awards a medal once its count meets the target. UpdateMedal() is the
 * centre: it reads target and count, lets a subclass handle the medal through
 * UpdateMedalSpecific() or adds the value itself, saves a changed count and announces a medal just
 * earned. Targets come from the shared data and counts from the globals, both under a key such as
 * "Medal3". AdvanceMedal() passes an event on to the hook or the manager.
 */
#include "game/missions/MedalsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/Data.h"
#include "game/data/DicEntry.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/data/UserData.h"
#include "game/missions/MissionLinks.h"

namespace gorsan {

using engine::Debug;

namespace {

std::string Key(int n) { return "Medal" + std::to_string(n); }

DicEntry* ProgressEntry(int n) {
  DicDictionary* progress = GameData::medalProgression.get();
  DicEntry* e = progress ? progress->Get(Key(n)) : nullptr;
  if (!e || !e->Is(DicEntry::EntryType::INT)) {
    Debug::LogError("[MedalsBaseManager] No int \"" + Key(n) + "\" in the globals \"MedalProgression\"");
    return nullptr;
  }
  return e;
}

}  // namespace

int MedalsBaseManager::Target(int n) const {
  DicDictionary* medals = Data::SharedDict("Medals");
  const DicDictionary* medal = medals ? medals->GetDict(Key(n)) : nullptr;
  const DicEntry* target = medal ? medal->Get("Data") : nullptr;
  if (!target || !target->Is(DicEntry::EntryType::INT)) {
    Debug::LogError("[MedalsBaseManager] No int \"Data\" in the shared \"Medals\" -> \"" + Key(n) + "\"");
    return -1;
  }
  return target->i();
}

int MedalsBaseManager::Progress(int n) const {
  const DicEntry* e = ProgressEntry(n);
  return e ? e->i() : -1;
}

bool MedalsBaseManager::SetProgress(int n, int value) {
  DicEntry* e = ProgressEntry(n);
  if (!e || e->i() == value) return false;
  e->i(value);
  return true;
}

bool MedalsBaseManager::IsMedalObtained(int n) {
  if (std::optional<bool> specific = IsMedalObtainedSpecific(n)) return *specific;
  int target = Target(n), progress = Progress(n);
  // Both range checks keep missing entries out: two failed lookups give -1 and -1, which would
  // otherwise compare equal.
  return target >= 0 && progress >= 0 && progress == target;
}

std::string MedalsBaseManager::GetMedalProgression(int n) {
  if (std::optional<std::string> specific = GetMedalProgressionSpecific(n)) return *specific;
  // The -1 of a failed lookup is shown as 0.
  return std::to_string(std::max(0, Progress(n))) + "/" + std::to_string(std::max(0, Target(n)));
}

float MedalsBaseManager::GetMedalProgressionFloat(int n) {
  if (std::optional<float> specific = GetMedalProgressionFloatSpecific(n)) return *specific;
  int target = Target(n);
  return target > 0 ? float(std::max(0, Progress(n))) / float(target) : 0.0f;
}

void MedalsBaseManager::UpdateMedal(int n, int value, std::optional<std::string_view> text) {
  int target = Target(n);
  int before = Progress(n);
  if (target < 0 || before < 0) return;
  // An obtained medal stops here, so the announcement below is not repeated on later events.
  if (IsMedalObtained(n)) return;
  if (!UpdateMedalSpecific(n, value, text)) {
    if (text) {
      Debug::LogError("UpdateMedal called with string value must be handled by child!");
      return;
    }
    // Clamped so the count lands exactly on the target, as IsMedalObtained() tests for equality: 9
    // + 3 with a target of 10 stores 10.
    SetProgress(n, std::min(before + value, target));
  }
  if (Progress(n) != before) UserData::Save();
  if (!IsMedalObtained(n)) return;
  MedalObtained(n);
  if (Scripts::interfaceScript && MissionLinks::displayAchievement) {
    Debug::Log("[MedalsBaseManager] Trying to notify InterfaceScript! Medal: " + std::to_string(n));
    MissionLinks::displayAchievement(n);
  } else {
    Debug::LogError("[MedalsBaseManager] InterfaceScript not existent while awarding medal");
  }
}

void MedalsBaseManager::CheatNearlyGetAllMedals() {
  if (DicDictionary* progress = GameData::medalProgression.get()) {
    for (int n = 1; n <= kMedalCount; ++n) {
      DicEntry* e = progress->Get(Key(n));
      int target = Target(n);
      // Written directly, so nothing is announced; a medal already obtained drops back to one
      // short as well.
      if (e && e->Is(DicEntry::EntryType::INT) && target > 0) e->i(target - 1);
    }
  }
  CheatNearlyGetAllMedalsSpecific();
  UserData::Save();
}

bool MedalsManager::UpdateMedalSpecific(int n, int value, std::optional<std::string_view>) {
  if (n != MONEYMAN) return false;
  // The value is a level, not an increment: with 500 stored and a target of 1000, 300 leaves 500
  // and 1200 gives 1000.
  SetProgress(n, std::min(std::max(Progress(n), value), Target(n)));
  return true;
}

void AdvanceMedal(int medal, int value) {
  // With neither a hook nor a manager the event is dropped.
  if (MissionLinks::updateMedal)
    MissionLinks::updateMedal(medal, value);
  else if (Scripts::medalsManager)
    Scripts::medalsManager->UpdateMedal(medal, value);
}

}  // namespace gorsan
