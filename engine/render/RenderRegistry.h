#pragma once
// The enabled renderers, cameras, lights and particle systems, registered in OnEnable and
// removed in OnDisable (swap-remove by stored slot), so a frame never scans the world.
#include <vector>

namespace engine {

class Renderer;
class Camera;
class Light;
class ParticleSystem;
class TrailRenderer;

struct RenderRegistry {
  static inline std::vector<Renderer*> renderers;
  static inline std::vector<Light*> lights;
  static inline std::vector<ParticleSystem*> particleSystems;
  static inline std::vector<TrailRenderer*> trails;  // also in `renderers`; ticked every frame
  static inline std::vector<Camera*> cameras;  // kept sorted by depth
  static inline bool camerasDirty = false;

  template <class T>
  static void Add(std::vector<T*>& list, T* item, int& slot) {
    if (slot >= 0) return;
    slot = int(list.size());
    list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item, int& slot) {
    if (slot < 0 || slot >= int(list.size()) || list[size_t(slot)] != item) {
      slot = -1;
      return;
    }
    T* last = list.back();
    list[size_t(slot)] = last;
    last->registryIndex = slot;
    list.pop_back();
    slot = -1;
  }
};

}  // namespace engine
