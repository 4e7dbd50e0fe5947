// The boss's reading of the level: the stage groups of its mission, the numbered markers of a
// stage, what a marker's name asks for, and the ground under it.
#include <charconv>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/characters/Boss.h"
#include "game/characters/CharacterBossInput.h"
#include "game/characters/EnemyLinks.h"
#include "game/data/GameData.h"

namespace gorsan {

using namespace engine;

namespace {
constexpr std::string_view kSwitchHealth = "StageSwitchHealth";  // 17 characters, then the percent

// Climbs from the object to the root and prepends each parent's name, so the result reads root
// first, as in "A/B/C". The object must not be null.
std::string PathOf(const GameObject* go) {
  std::string path = go->name;
  for (const Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

// Every object below `t`, in hierarchy order (a parent before its children).
template <class F>
void WalkBelow(Transform* t, F&& visit) {
  // The child is visited before its own subtree. GetDummys depends on this order, because it looks
  // for the marker numbers in a single pass.
  for (Transform* child : t->children()) {
    visit(child->gameObject());
    WalkBelow(child, visit);
  }
}
}  // namespace

void CharacterBossInput::GetStages() {
  CharacterBossData& b = *bossData;
  b.stageList.clear();
  const std::string root = "BossMission" + std::to_string(GameData::mission) + "/BossDummies/Stage";
  for (int n = 1;; ++n) {
    GameObject* stage = GameObject::Find(root + std::to_string(n));
    // The first missing number ends the list: with Stage1, Stage2 and Stage4 in the level, only
    // two stages are kept.
    if (!stage) break;
    b.stageList.emplace_back(stage);
    SetSpawnersInDummysActive(stage, false);
  }
  b.amountOfStages = int(b.stageList.size());
  if (b.stageList.empty()) Debug::LogWarning("[BossAIInput] No stages at " + root + "1");
}

void CharacterBossInput::GetDummys() {
  CharacterBossData& b = *bossData;
  b.dummyList.clear();
  int k = 1;
  // currentStage counts from 0, so 0 means the object "Stage1". An index past the list leaves no
  // stage, and the marker list stays empty.
  GameObject* stage = b.currentStage < int(b.stageList.size()) ? b.stageList[size_t(b.currentStage)].get() : nullptr;
  if (stage) {
    std::string wanted = "Dummy1";
    // Markers are taken strictly in number order. After Dummy1 only a name with "Dummy2" matches,
    // so a Dummy3 that comes earlier in the hierarchy is passed over.
    WalkBelow(stage->transform(), [&](GameObject* go) {
      const std::string& name = go->name;
      if (name.find(wanted) != std::string::npos) {
        b.dummyList.emplace_back(go);
        wanted = "Dummy" + std::to_string(++k);
      }
      if (name.find(kSwitchHealth) == std::string::npos) return;
      // The number is read from the 18th character on, wherever the key was found, so the name has
      // to start with the key: "StageSwitchHealth35" gives 35.
      const char* first = name.data() + std::min(name.size(), kSwitchHealth.size());
      const char* last = name.data() + name.size();
      float percent = 0.0f;
      const auto [end, error] = std::from_chars(first, last, percent);
      // The number must reach the end of the name. "StageSwitchHealth35b" parses as 35 but is
      // refused, and the earlier value stays.
      if (error != std::errc() || end != last) {
        Debug::LogError("[BossAIInput] " + PathOf(go) + ": no health percent after \"StageSwitchHealth\"; keeping " +
                        std::to_string(b.switchStageHealth));
        return;
      }
      b.switchStageHealth = percent;
    });
  }
  // k is the number of the next marker sought, one above the markers found: three markers give 4,
  // none gives 1.
  b.amountOfDummys = k;
  warnedEmpty_ = false;
}

void CharacterBossInput::SetSpawnersInDummysActive(GameObject* aDummy, bool aState) {
  if (aDummy && EnemyLinks::switchSpawners) EnemyLinks::switchSpawners(aDummy, aState);
}

// The number of characters cut depends on bossData->currentDummy, which counts from 0, not on the
// name itself, so pass the current marker. With currentDummy 2, "Dummy3Jump" gives "Jump". A name
// with nothing after the number gives an empty string.
std::string CharacterBossInput::GetBehaviourFromDummy(const GameObject* aDummy) const {
  if (!aDummy) return {};
  // "Dummy" and the marker's number: one digit up to the ninth marker, two after it.
  const size_t skip = bossData && bossData->currentDummy < 9 ? 6 : 7;
  std::string behaviour = aDummy->name.size() > skip ? aDummy->name.substr(skip) : std::string();
  if (behaviour.find("Attack") != std::string::npos) behaviour = "Attack";
  return behaviour;
}

Vector3 CharacterBossInput::TargetPosition(const GameObject* anObject) {
  if (!anObject) return transform()->position();
  const Vector3 at = anObject->transform()->position();
  // Starting one unit up lets a marker that sits exactly on the ground, or slightly in it, still
  // find that ground. The hit goes into rayCastHit, which LineOfSightWithPlayer and Jump overwrite
  // too, so use it before calling them.
  if (Physics::Raycast(at + Vec3::up, -Vec3::up, rayCastHit, 100.0f, GroundMask)) return rayCastHit.point;
  Debug::Log("No hit");
  return at;
}

}  // namespace gorsan
