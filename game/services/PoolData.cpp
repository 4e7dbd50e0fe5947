/*
 * Keeps instances of one template ready by moving them between a free queue and an in-use queue.
 * Initialize loads the first instance, which is also the source for copies, and parks them below
 * an inactive holder. GetObject takes from the front of the free queue and appends to the in-use
 * one; ReturnObject strips the object and sends it back. Other code may destroy pooled objects at
 * any time, so entries are tested before they are handed out.
 */
#include "game/services/PoolData.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/PoolManager.h"
#include "game/data/Loader.h"
#include "game/data/TransformExtensions.h"

namespace gorsan {

using namespace engine;

namespace {

// Counts an object already marked for destruction as gone, though its reference may still be set.
bool Dead(const Ref<GameObject>& o) { return !o || o->IsPendingDestroy(); }

}  // namespace

// The returned reference stays valid as the cache grows, because unordered_map does not move its
// elements when it rehashes.
const std::string& PoolData::ComponentKindName(const Component& c) {
  static std::unordered_map<std::type_index, std::string> names;
  std::type_index key(typeid(c));
  auto it = names.find(key);
  if (it != names.end()) return it->second;
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string full = (status == 0 && demangled) ? demangled : typeid(c).name();
  // The demangled buffer comes from malloc and belongs to the caller; full already holds its own
  // copy, and free accepts null.
  std::free(demangled);
  // Keeps what follows the last "::", so "engine::Transform" is compared as "Transform", the form
  // used in ignoreComponents.
  size_t colon = full.rfind("::");
  std::string shortName = colon == std::string::npos ? full : full.substr(colon + 2);
  return names.emplace(key, shortName).first->second;
}

void PoolData::Initialize(const std::string& aPath, const std::string& aPrefab, int aAmount) {
  prefab = aPrefab;
  GameObject* h = World::Current()->CreateObject(aPrefab + "_Pool");
  if (PoolManager::poolHolder) TransformExtensions::ResetToParent(h->transform(), PoolManager::poolHolder->transform());
  holder = h;
  // Starts from empty queues, so a second Initialize does not mix old instances with new ones.
  freeObjects.clear();
  inUseObjects.clear();

  GameObject* first = Loader::LoadSceneObject(aPath + aPrefab + "_Prefab");
  if (!first) {
    Debug::LogError("[PoolManager] No object template Prefabs/" + aPath + aPrefab + "_Prefab; the pool " + aPrefab +
                    " stays empty.");
  } else {
    // The source is itself a pooled object: it can be handed out and stripped like its copies.
    source = first;
    TransformExtensions::ResetToParent(first->transform(), h->transform());
    freeObjects.emplace_back(first);
    // Starts at 1 because the loaded object counts: an amount of 5 makes four copies, and 0 or 1
    // still leaves one object.
    for (int i = 1; i < aAmount; ++i) CreateObject(first);
  }
  h->SetActive(false);
}

void PoolData::CreateObject(GameObject* aSource) {
  if (!aSource || !holder) return;
  GameObject* copy = Instantiate(aSource);
  copy->name = aSource->name;
  TransformExtensions::ResetToParent(copy->transform(), holder->transform());
  lastClone = copy;
  freeObjects.emplace_back(copy);
}

GameObject* PoolData::GetObject() {
  GameObject* found = nullptr;
  // Each pass tries a free object first, then a new copy if allowNew is set, then the oldest one
  // in use. The last two only refill the free queue, and the next pass takes the object from
  // there.
  while (!found) {
    if (!freeObjects.empty()) {
      Ref<GameObject> front = freeObjects.front();
      freeObjects.pop_front();
      if (Dead(front)) continue;  // destroyed by someone else while parked
      found = front.get();
    } else if (allowNew && !Dead(source)) {
      CreateObject(source.get());
    } else if (forceReturn && !inUseObjects.empty()) {
      // The oldest one in use comes back wherever it is; one that other code destroyed
      // meanwhile is only a stale entry and is skipped.
      Ref<GameObject> oldest = inUseObjects.front();
      if (Dead(oldest)) {
        inUseObjects.pop_front();
        continue;
      }
      // Goes through the normal return, so a recycled object is stripped and switched off before
      // it is handed out again. The local reference is needed because ReturnObject erases the
      // queue entry.
      ReturnObject(oldest.get());
    } else {
      return nullptr;
    }
  }
  // Taken out from under the inactive holder before it is switched on.
  found->transform()->SetParent(nullptr, true);
  found->SetActive(true);
  inUseObjects.emplace_back(found);
  return found;
}

void PoolData::ReturnObject(GameObject* aObject) {
  if (!aObject || !aObject->IsAlive()) return;
  auto it = std::find_if(inUseObjects.begin(), inUseObjects.end(),
                         [&](const Ref<GameObject>& r) { return r.get() == aObject; });
  // An object that is not listed as in use is still stripped and parked below.
  if (it != inUseObjects.end()) inUseObjects.erase(it);

  // Collected first and destroyed afterwards, so the component list is not changed while it is
  // being walked.
  std::vector<Component*> strip;
  for (const auto& c : aObject->components()) {
    if (c->IsPendingDestroy()) continue;
    const std::string& kind = ComponentKindName(*c);
    if (std::find(ignoreComponents.begin(), ignoreComponents.end(), kind) == ignoreComponents.end())
      strip.push_back(c.get());
  }
  // The engine:: prefix is required, as PoolData::Destroy hides the free function here.
  for (Component* c : strip) engine::Destroy(c);

  if (holder) TransformExtensions::ResetToParent(aObject->transform(), holder->transform());
  aObject->SetActive(false);
  freeObjects.emplace_back(aObject);
}

void PoolData::Destroy() {
  while (!inUseObjects.empty()) {
    Ref<GameObject> newest = inUseObjects.back();
    // Popped before the return, so the loop shrinks even when the entry is dead or ReturnObject
    // leaves early.
    inUseObjects.pop_back();
    if (!Dead(newest)) ReturnObject(newest.get());
  }
  if (holder) engine::Destroy(holder.get());
}

}  // namespace gorsan
