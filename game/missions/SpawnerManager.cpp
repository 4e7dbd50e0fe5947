/*
 * Keeps the list of a mission's spawners and turns their data into things in the scene. Placed
 * spawners enter the list through Register and run-time ones through AddSpawner; a spawner's
 * Update then calls Spawn, and Remove takes it out once its amount is spent. The list, the holder
 * object and the on/off switch are static, so they outlive a mission until Initialize, Reset or
 * Destroy puts them in order. Vehicles go through the addVehicle hook, which has to be set before
 * a vehicle spawner can produce anything.
 */
#include "game/missions/SpawnerManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/characters/CharacterManager.h"
#include "game/missions/MissionManager.h"
#include "game/missions/PickUpManager.h"
#include "game/missions/Spawner.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"

namespace gorsan {

using namespace engine;

namespace {

// Gives 0 when the dictionary, the key or the field is missing, and also when the field holds
// something other than an INT.
int IntOf(const char* dictionary, const std::string& key, const char* field) {
  const DicDictionary* d = Data::SharedDict(dictionary);
  const DicDictionary* entry = d ? d->GetDict(key) : nullptr;
  const DicEntry* e = entry ? entry->Get(field) : nullptr;
  return e && e->Is(DicEntry::EntryType::INT) ? e->i() : 0;
}

// A uniformly random key of a shared dictionary; empty when it has none.
std::string RandomKey(const char* dictionary) {
  const DicDictionary* d = Data::SharedDict(dictionary);
  if (!d || d->size() == 0) return {};
  return (d->begin() + Random::Range(0, int(d->size())))->key;
}

}  // namespace

// References whose objects are gone are dropped first, so the counter covers live spawners only.
// An existing "Spawners" object is reused as the holder.
void SpawnerManager::Initialize() {
  spawners.erase(std::remove_if(spawners.begin(), spawners.end(), [](const auto& s) { return !s; }),
                 spawners.end());
  spawnerCounter = int(spawners.size());
  GameObject* holder = GameObject::Find("Spawners");
  if (!holder) holder = World::Current()->CreateObject("Spawners");
  spawnerHolder = holder;
  SetSpawnersActive(false);
}

void SpawnerManager::SetSpawnersActive(bool state) {
  spawnersActive_ = state;
  for (const auto& s : spawners)
    if (GameObject* go = s.get())
      if (Spawner* spawner = go->GetComponent<Spawner>()) spawner->spawnerActive = state;
}

void SpawnerManager::Register(GameObject* aSpawner) { spawners.emplace_back(aSpawner); }

// The returned pointer leads into the new Spawner component, so a caller may adjust the live data
// through it but must not keep it beyond the component's life.
SpawnerData* SpawnerManager::AddSpawner(const std::string& name, const Vector3& position, bool activeOnStart) {
  spawnerCounter += 1;
  if (name == "None") return nullptr;
  SpawnerData data;
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Spawners"), name, data)) {
    Debug::LogError("[SpawnerManager] AddSpawner(): no spawner \"" + name + "\" in the shared \"Spawners\"");
    return nullptr;
  }
  data.entry = name;
  data.intervalTimer = data.interval;
  // Initialize switches the listed spawners off, so it has to run before the new one joins the
  // list with its own active state.
  if (!spawnerHolder) Initialize();
  GameObject* go = World::Current()->CreateObject("Spawner", spawnerHolder.get());
  go->transform()->set_position(position);
  Spawner* spawner = go->AddComponent<Spawner>();
  spawner->spawnerActive = activeOnStart;
  spawner->spawnerData = data;
  spawner->spawner = name;
  // Makes Spawner::Start return early; otherwise it would parse the entry again and register the
  // object a second time.
  spawner->dynamic = true;
  spawners.emplace_back(go);
  return &spawner->spawnerData;
}

void SpawnerManager::AddSpawners(const Vector3& position, std::vector<std::string>& names) {
  if (names.empty()) return;
  if (std::find(names.begin(), names.end(), "Random") != names.end()) {
    std::string pick = GetRandomSpawnerFromList(names);
    if (pick.empty()) {
      Debug::LogWarning("[SpawnerManager] AddSpawners(): a \"Random\" list with no names to pick from; nothing spawned");
      return;
    }
    AddSpawner(pick, position);
    return;
  }
  for (const std::string& name : names) AddSpawner(name, position);
}

// Changes the caller's list for good. {"Random", "A", "B"} becomes {"A", "B"} and the index is 0
// or 1; a name listed twice has twice the chance.
std::string SpawnerManager::GetRandomSpawnerFromList(std::vector<std::string>& names) {
  names.erase(std::remove(names.begin(), names.end(), "Random"), names.end());
  if (names.empty()) return {};
  return names[size_t(Random::Range(0, int(names.size())))];
}

std::string SpawnerManager::GetRandomSpawner() { return RandomKey("Spawners"); }

int SpawnerManager::GetScore(const SpawnerData& data) {
  switch (data.type) {
    case TYPES::Vehicle: return IntOf("Vehicles", data.subType, "score");
    case TYPES::Enemy: return IntOf("Characters", data.subType, "score");
    case TYPES::PickUp: return 0;
  }
  return 0;
}

// The result tells Spawner::Update whether to take one off the amount, so a branch should return
// true only when something was really produced.
bool SpawnerManager::Spawn(GameObject* aSpawner, const SpawnerData& data) {
  Transform* source = aSpawner->transform();
  // Here minMaxOffset bounds a scale for a point in the unit circle: with (2, 6), a drawn scale of
  // 4 and the point (0.5, 0) the offset is (2, 0, 0).
  const Vector2 flat = Random::insideUnitCircle() * Random::Range(data.minMaxOffset.x, data.minMaxOffset.y);
  const Vector3 offset(flat.x, 0.0f, flat.y);

  SpawnData spawnData(spawnerHolder ? spawnerHolder.get() : aSpawner);
  spawnData.gameObject = aSpawner;
  if (data.rotation == ROTATION::Source) {
    // Across the spawner's front and up to its depth ahead, in whole units.
    float across = Random::Range(-data.minMaxOffset.x, data.minMaxOffset.x);
    // The cast drops the fraction: with a minMaxOffset of (2, 5), a drawn 3.7 becomes 3 ahead,
    // while across keeps its fraction between -2 and 2.
    float ahead = float(int(Random::Range(0.0f, data.minMaxOffset.y)));
    spawnData.position = source->position() + source->right() * across + source->forward() * ahead;
  } else {
    spawnData.position = source->position() + offset;
  }
  switch (data.rotation) {
    case ROTATION::None: spawnData.rotation = Quat::identity; break;
    case ROTATION::Random: spawnData.rotation = Random::rotation(); break;
    case ROTATION::Source: spawnData.rotation = source->rotation(); break;
    // Uses the same offset that placed the thing, so it looks away from the spawner; InverseOffset
    // makes it look back at it.
    case ROTATION::Offset: spawnData.rotation = Quat::LookRotation(offset); break;
    case ROTATION::InverseOffset: spawnData.rotation = Quat::LookRotation(-offset); break;
  }

  switch (data.type) {
    case TYPES::Enemy:
      return CharacterManager::AddCharacter(data.subType, CONTROLLER::AI, spawnData);
    case TYPES::Vehicle:
      if (!addVehicle) {
        Debug::LogWarning("[SpawnerManager] Spawn(): no vehicles in this build for " + data.subType);
        return false;
      }
      return addVehicle(data.subType, spawnData);
    case TYPES::PickUp:
      PickUpManager::AddPickUp(data.subType, spawnData.position);
      return true;
  }
  return false;
}

SpawnData SpawnerManager::GetExistingSpawnData(GameObject* parent, const GameObject* object) {
  return SpawnData::AtMarker(parent, object);
}

// The spawners are gathered before the loop because Remove edits the static list and destroys
// objects. With credit, an amount of 3 left makes three ProcessTarget calls, each with the score
// of one spawn.
void SpawnerManager::DestroySpawners(GameObject* object, bool credit) {
  if (!object) return;
  std::vector<Spawner*> below;
  object->GetComponentsInChildren<Spawner>(below, true);
  for (Spawner* spawner : below) {
    if (credit) {
      const SpawnerData& data = spawner->spawnerData;
      for (int i = 0; i < data.amount; ++i) MissionManager::ProcessTarget(data.subType, GetScore(data));
    }
    Remove(spawner->gameObject());
  }
}

// Either way the spawner ends up inactive: with `on` true it is enabled, but its Update returns at
// once until StartSpawnersBelow sets it active.
void SpawnerManager::SwitchSpawnersBelow(GameObject* object, bool on) {
  if (!object) return;
  std::vector<Spawner*> below;
  object->GetComponentsInChildren<Spawner>(below, true);
  for (Spawner* spawner : below) {
    spawner->spawnerActive = false;
    spawner->set_enabled(on);
  }
}

void SpawnerManager::StartSpawnersBelow(GameObject* object, float range) {
  if (!object) return;
  std::vector<Spawner*> below;
  object->GetComponentsInChildren<Spawner>(below, true);
  for (Spawner* spawner : below) {
    spawner->spawnerData.range = range;
    spawner->spawnerActive = true;
  }
}

// The spawner must not be null. Dead entries are swept out along the way, and the active flag is
// cleared before the destruction so that an Update still reaching the object does nothing.
void SpawnerManager::Remove(GameObject* aSpawner) {
  spawners.erase(std::remove_if(spawners.begin(), spawners.end(),
                                [&](const auto& s) { return !s || s.get() == aSpawner; }),
                 spawners.end());
  if (Spawner* spawner = aSpawner->GetComponent<Spawner>()) spawner->spawnerActive = false;
  World::Current()->Destroy(aSpawner);
}

// Only forgets the spawners; their objects and the holder stay in the scene. Destroy goes further
// and removes the holder too.
void SpawnerManager::Reset() {
  spawnerCounter = 0;
  spawners.clear();
  spawnersActive_ = false;
}

void SpawnerManager::Destroy() {
  Reset();
  if (GameObject* holder = spawnerHolder.get()) World::Current()->Destroy(holder);
  spawnerHolder.reset();
}

}  // namespace gorsan
