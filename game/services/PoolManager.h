#pragma once
// The pools of the running game scene, by template name.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/services/PoolData.h"
#include "game/services/PoolVisualizer.h"

namespace gorsan {

class PoolManager {
 public:
  // Pools by name, in the order they were first stored (a replaced pool keeps its place).
  class PoolDictionary {
   public:
    PoolData* Find(const std::string& name) const;
    void Set(const std::string& name, std::shared_ptr<PoolData> pool);
    bool Has(const std::string& name) const { return index_.count(name) != 0; }
    size_t size() const { return pools_.size(); }
    const std::vector<std::shared_ptr<PoolData>>& Values() const { return pools_; }

   private:
    std::vector<std::shared_ptr<PoolData>> pools_;
    std::unordered_map<std::string, size_t> index_;
  };

  static inline engine::Ref<engine::GameObject> poolHolder;
  static inline std::shared_ptr<PoolDictionary> availablePools;
  static inline engine::Ref<PoolVisualizer> poolVisualizer;
  static inline bool debug = false;

  static void Initialize();
  static PoolData* CreatePool(const std::string& aPath, const std::string& aPrefab, int aAmount);
  static bool DoesPoolExist(const std::string& aName);
  static engine::GameObject* GetObjectFromPool(const std::string& aName);
  static void ReturnObjectToPool(const std::string& aName, engine::GameObject* aObject);
  // Destroys the pools whose objects still live and goes back to the state before Initialize
  // (mission end, the process reset; safe once the world is gone).
  static void Reset();
};

}  // namespace gorsan
