/*
 * Finds pools by template name and forwards requests to them. CreatePool sets up the shared
 * holder, visualizer and dictionary on first use, fills a pool and stores it under its prefab
 * name. Requests for a name without a pool do not fail hard: a get returns null and a return
 * destroys the object. Reset tears the pools down and clears the shared state, after which
 * CreatePool can start over.
 */
#include "game/services/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace gorsan {

using namespace engine;

PoolData* PoolManager::PoolDictionary::Find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : pools_[it->second].get();
}

void PoolManager::PoolDictionary::Set(const std::string& name, std::shared_ptr<PoolData> pool) {
  auto it = index_.find(name);
  if (it != index_.end()) {
    // Replaces the pool in its slot, so the positions stored in index_ stay right.
    pools_[it->second] = std::move(pool);
    return;
  }
  // The current size is the slot that push_back fills next, so it must be read before the push.
  index_.emplace(name, pools_.size());
  pools_.push_back(std::move(pool));
}

void PoolManager::Initialize() {
  // Reuses an object named "Pools" if the world already has one.
  GameObject* holder = GameObject::Find("Pools");
  if (!holder) holder = World::Current()->CreateObject("Pools");
  poolHolder = holder;
  poolVisualizer = holder->AddComponent<PoolVisualizer>();
  availablePools = std::make_shared<PoolDictionary>();
}

PoolData* PoolManager::CreatePool(const std::string& aPath, const std::string& aPrefab, int aAmount) {
  // Must come before the pool's own Initialize, which parents its holder below poolHolder.
  if (!availablePools) Initialize();
  auto pool = std::make_shared<PoolData>();
  pool->Initialize(aPath, aPrefab, aAmount);
  availablePools->Set(aPrefab, pool);
  // The visualizer shares ownership, so a pool replaced in the dictionary lives on in this list.
  if (poolVisualizer) poolVisualizer->allPoolData.push_back(pool);
  return pool.get();
}

bool PoolManager::DoesPoolExist(const std::string& aName) { return availablePools && availablePools->Has(aName); }

GameObject* PoolManager::GetObjectFromPool(const std::string& aName) {
  PoolData* pool = availablePools ? availablePools->Find(aName) : nullptr;
  if (!pool) {
    if (debug)
      Debug::Log("[PoolManager] GetObjectFromPool. This is a last resort fallback! There is no pool with this name: " +
                 aName);
    return nullptr;
  }
  // Null here can also mean that the pool exists but has nothing to give.
  return pool->GetObject();
}

void PoolManager::ReturnObjectToPool(const std::string& aName, GameObject* aObject) {
  PoolData* pool = availablePools ? availablePools->Find(aName) : nullptr;
  if (!pool) {
    if (debug)
      Debug::Log("[PoolManager] ReturnObjectToPool. This is a last resort fallback! There is no pool with this name: " +
                 aName + ". This object will be destroyed instead.");
    if (aObject) Destroy(aObject);
    return;
  }
  // The object is not checked against the pool, so the caller must pass the name it was taken
  // from.
  pool->ReturnObject(aObject);
}

void PoolManager::Reset() {
  if (availablePools) {
    const auto& pools = availablePools->Values();
    // Takes the pools down in reverse order of their slots, while poolHolder is still set.
    for (auto it = pools.rbegin(); it != pools.rend(); ++it) (*it)->Destroy();
  }
  poolHolder.reset();
  availablePools.reset();
  poolVisualizer.reset();
  debug = false;
}

}  // namespace gorsan
