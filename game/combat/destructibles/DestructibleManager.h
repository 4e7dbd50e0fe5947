#pragma once
// Gives the city's props and buildings their destructible parts when a mission is built, and
// holds the debris of whatever was blown apart.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace gorsan {

class DestructibleManager {
 public:
  static inline int destructibleLayer = -1;
  static inline int buildingLayer = -1;
  static inline engine::Ref<engine::GameObject> debrisHolder;

  static void Initialize();
  static engine::GameObject* DebrisHolder();

  static void AddDestructiblesFromChildren(engine::GameObject* aParent, const std::string& aType = "Dynamic",
                                           const std::string& anExcludeWildCard = "None",
                                           const std::string& aComponent = "Destructible", bool aReparent = false);
  static void AddDestructible(engine::GameObject* aDestructible, const std::string& aType = "Dynamic",
                              const std::string& anExcludeWildCard = "None",
                              const std::string& aComponent = "Destructible", bool aReparent = false);

  // The name key that picks the data: the name up to its first "_".
  static std::string NameKey(const std::string& aName);
  // The data type an object gets: its key's entry, else the group's, else "Default".
  static std::string ResolveType(const std::string& aKey, const std::string& aType);

  // The nearest destructible of a type that still stands (for the autoplay bot and aim help),
  // or none. Looks only through that type's own list.
  static engine::GameObject* NearestStanding(const std::string& aType, engine::Vector3 aFrom);

  static void Reset();

 private:
  static inline std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> byType;
};

}  // namespace gorsan
