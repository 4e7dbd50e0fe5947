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
  return TransformBounds(localBounds(), t->localToWorldMatrix());
}

}  // namespace engine
