#pragma once
// One pool of ready instances of an object template: free ones wait inactive below the holder,
// handed-out ones are tracked oldest first so the oldest can be pulled back when all are out.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace gorsan {

class PoolData {
 public:
  std::string prefab;
  engine::Ref<engine::GameObject> holder;
  std::deque<engine::Ref<engine::GameObject>> freeObjects;   // taken from the front
  std::deque<engine::Ref<engine::GameObject>> inUseObjects;  // oldest first
  bool allowNew = false;
  bool forceReturn = true;
  engine::Ref<engine::GameObject> source;
  engine::Ref<engine::GameObject> lastClone;
  // Component kinds that stay on a returned object; every other one is stripped.
  std::vector<std::string> ignoreComponents{"Transform", "MeshFilter", "MeshRenderer", "ParticleSystem"};

  // aPath is the folder below "Prefabs/", e.g. "Projectiles/".
  void Initialize(const std::string& aPath, const std::string& aPrefab, int aAmount);
  void CreateObject(engine::GameObject* aSource);
  engine::GameObject* GetObject();
  void ReturnObject(engine::GameObject* aObject);
  void Destroy();

  // The class name a component kind is known by in ignoreComponents ("Transform", ...); made
  // once per kind, since every return asks it for every component.
  static const std::string& ComponentKindName(const engine::Component& c);
};

}  // namespace gorsan
