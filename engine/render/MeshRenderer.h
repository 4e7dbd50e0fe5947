#pragma once
// Draws a mesh with a material at its object's transform.
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  GORSAN_CLONEABLE(MeshRenderer)
 public:
  MeshRenderer() : Renderer(RendererKind::Mesh) {}
  explicit MeshRenderer(MeshPtr m, MaterialPtr mat = nullptr);

  // Shared with the copies made by Instantiate; a run-time mesh (skid marks) gets its own.
  MeshPtr mesh;
  // Bounds of the mesh in world space (axis-aligned around the transformed mesh bounds),
  // kept until the transform, the mesh or its bounds change.
  Bounds bounds() const override;
  Bounds localBounds() const;

 private:
  mutable Bounds worldBounds_, boundsOf_;
  mutable const Mesh* boundsMesh_ = nullptr;
  mutable uint32_t boundsPose_ = 0;  // the transform's pose version; 0 is never one
};

}  // namespace engine
