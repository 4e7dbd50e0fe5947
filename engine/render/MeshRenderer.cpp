/*
 * Gives a mesh renderer its bounds, caching the world-space box because transforming it on each
 * call would be wasted work while nothing moves.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/BoundsMath.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr m, MaterialPtr mat) : Renderer(RendererKind::Mesh), mesh(std::move(m)) {
  if (mat) set_sharedMaterial(std::move(mat));
}

Bounds MeshRenderer::localBounds() const { return mesh ? mesh->bounds() : Bounds(); }

Bounds MeshRenderer::bounds() const {
  Transform* t = transform();
  if (!t) return localBounds();
  const Mesh* m = mesh.get();
  Bounds local = localBounds();
  // Comparing the local box as well as the mesh pointer catches a mesh whose bounds were
  // recalculated in place.
  if (t->poseVersion() != boundsPose_ || m != boundsMesh_ || local.center != boundsOf_.center ||
      local.extents != boundsOf_.extents) {
    boundsPose_ = t->poseVersion();
    boundsMesh_ = m;
    boundsOf_ = local;
    worldBounds_ = TransformBounds(local, t->localToWorldMatrix());
  }
  return worldBounds_;
}

}  // namespace engine
