#pragma once
// Meshes and textures may die after the GL context; the back end installs these while it
// lives so their buffers are freed in the right context, and only then.
#include <cstdint>
#include <functional>

namespace engine {

struct GpuRelease {
  // Bumped for every new context; handles from an older one are forgotten, not freed.
  static inline uint32_t context = 0;
  static inline std::function<void(uint32_t, uint32_t, uint32_t)> releaseMesh;
  static inline std::function<void(uint32_t)> releaseTexture;
  static void Texture(uint32_t handle) {
    if (releaseTexture) releaseTexture(handle);
  }
  static void Mesh(uint32_t vao, uint32_t vbo, uint32_t ibo) {
    if (releaseMesh) releaseMesh(vao, vbo, ibo);
  }
};

}  // namespace engine
