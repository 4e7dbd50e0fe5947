/*
 * Makes scene objects breakable and keeps handles to them by type. AddDestructiblesFromChildren
 * gathers mesh-bearing objects and passes them to AddDestructible, which chooses a data entry,
 * adds the matching part, initializes it and files the object in byType. NearestStanding searches
 * that map, and Initialize prunes it and finds or creates the debris holder. Both Add methods do
 * nothing while GameData::createDestructibles is off.
 */
#include "game/combat/destructibles/DestructibleManager.h"

#include <iterator>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/destructibles/DestructibleBuilding.h"
#include "game/combat/destructibles/DestructibleLinks.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"

namespace gorsan {

using namespace engine;

namespace {
void LookUpLayers() {
  // A negative value means not found yet, which is also what Reset writes, so the lookup is
  // repeated only until it succeeds.
  if (DestructibleManager::destructibleLayer < 0) DestructibleManager::destructibleLayer = Layers::NameToLayer("Destructibles");
  if (DestructibleManager::buildingLayer < 0) DestructibleManager::buildingLayer = Layers::NameToLayer("Buildings");
}

void CollectMeshBearing(Transform* aParent, std::vector<GameObject*>& out) {
  for (Transform* child : aParent->children()) {
    if (child->gameObject()->GetComponent<MeshRenderer>()) out.push_back(child->gameObject());
    // Descends even below an object without a mesh. The parent given at the start is not collected
    // itself.
    CollectMeshBearing(child, out);
  }
}
}  // namespace

void DestructibleManager::Initialize() {
  LookUpLayers();
  // Each mission: the props of a city that a scene load took away are forgotten, not kept (with
  // their handles) game after game.
  for (auto it = byType.begin(); it != byType.end();) {
    std::erase_if(it->second, [](const Ref<GameObject>& ref) { return !ref; });
    // The iterator comes from erase or from next, because the one passed to erase is no longer
    // valid afterwards.
    it = it->second.empty() ? byType.erase(it) : std::next(it);
  }
  GameObject* holder = GameObject::Find("Debris");
  debrisHolder = holder ? holder : GameObject::Create("Debris");
}

GameObject* DestructibleManager::DebrisHolder() {
  // Also true when the holder was destroyed with its scene. Initialize then prunes byType as well.
  if (!debrisHolder) Initialize();
  return debrisHolder.get();
}

std::string DestructibleManager::NameKey(const std::string& aName) {
  // Cuts at the first underscore: Crate_Big_03 gives Crate, and a name without one is used whole.
  const size_t underscore = aName.find('_');
  return underscore == std::string::npos ? aName : aName.substr(0, underscore);
}

// The object's own name wins over the type asked for, so a Crate with an entry keeps it even when
// registered as Building. Dynamic is not accepted as a fallback entry, though an object whose name
// key is Dynamic can still match one.
std::string DestructibleManager::ResolveType(const std::string& aKey, const std::string& aType) {
  const DicDictionary* entries = Data::SharedDict("Destructibles");
  if (entries && entries->GetDict(aKey)) return aKey;
  if (entries && aType != "Dynamic" && entries->GetDict(aType)) return aType;
  return "Default";
}

void DestructibleManager::AddDestructiblesFromChildren(GameObject* aParent, const std::string& aType,
                                                       const std::string& anExcludeWildCard,
                                                       const std::string& aComponent, bool aReparent) {
  if (!GameData::createDestructibles || !aParent) return;
  // Gathered first: re-parenting moves props about the tree while they are registered.
  std::vector<GameObject*> found;
  CollectMeshBearing(aParent->transform(), found);
  for (GameObject* go : found) AddDestructible(go, aType, anExcludeWildCard, aComponent, aReparent);
}

void DestructibleManager::AddDestructible(GameObject* aDestructible, const std::string& aType,
                                          const std::string& anExcludeWildCard, const std::string& aComponent,
                                          bool aReparent) {
  if (!GameData::createDestructibles || !aDestructible) return;
  // Registered once: a mission set up again finds its props already breakable.
  if (aDestructible->GetComponent<Destructible>()) return;
  LookUpLayers();
  const std::string& name = aDestructible->name;
  const std::string key = NameKey(name);
  std::string component = aComponent;
  // An object registered among the buildings without Building in its name gets the plain part, so
  // it breaks at once instead of sinking.
  if (aType == "Building" && name.find("Building") == std::string::npos) component = "Destructible";
  const std::string type = ResolveType(key, aType);
  // The exclusion applies only to objects left with Default; one with an entry of its own is
  // registered even if its name matches.
  if (name.find(anExcludeWildCard) != std::string::npos && type == "Default") return;

  DestructibleData data;
  data.type = type;
  GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Destructibles"), type, data);
  // Written again because type is among the fields the entry can fill, and the mission report must
  // use the same name as byType. The reParent flag is not a data field, so it is set by hand.
  data.type = type;
  data.reParent = aReparent;

  Destructible* part = nullptr;
  if (component == "DestructibleBuilding") part = aDestructible->AddComponent<DestructibleBuilding>();
  else if (component == "Destructible") part = aDestructible->AddComponent<Destructible>();
  if (!part) {
    Debug::LogError("[DestructibleManager] No destructible part named " + component);
    return;
  }
  part->Initialize(data);
  byType[type].push_back(aDestructible);
  // Passes the key from the name, not the resolved type, so objects that fell back to Default can
  // still be told apart.
  if (DestructibleLinks::createMapIcon) DestructibleLinks::createMapIcon(aDestructible, key);
}

GameObject* DestructibleManager::NearestStanding(const std::string& aType, Vector3 aFrom) {
  auto found = byType.find(aType);
  if (found == byType.end()) return nullptr;
  GameObject* best = nullptr;
  float bestDistance = 0.0f;
  for (const Ref<GameObject>& ref : found->second) {
    GameObject* go = ref.get();
    const Destructible* part = go ? go->GetComponent<Destructible>() : nullptr;
    // Skips vanished objects and also debris that still lies about after the break.
    if (!part || part->IsDestroyed()) continue;
    // Squared lengths sort like the lengths themselves: 9 and 16 order the same as 3 and 4. On a
    // tie the one registered earlier stays.
    const float d = Vec3::SqrMagnitude(go->transform()->position() - aFrom);
    if (!best || d < bestDistance) {
      best = go;
      bestDistance = d;
    }
  }
  return best;
}

// Forgets the handles but destroys no object; the layers are looked up again at the next
// registration or Initialize.
void DestructibleManager::Reset() {
  byType.clear();
  destructibleLayer = -1;
  buildingLayer = -1;
  debrisHolder.reset();
}

}  // namespace gorsan
