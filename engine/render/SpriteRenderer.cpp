/*
 * Gives a sprite its world size and its box in the scene, and starts sprite renderers on one
 * shared unlit material.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/BoundsMath.h"

namespace engine {

Vector2 WorldSprite::size() const {
  // A missing texture or an unusable scale counts as 1 x 1, which also keeps a zero scale out of
  // the division below.
  if (!texture || pixelsPerUnit <= 0.0f) return {1, 1};
  return {texture->width() * uv.width / pixelsPerUnit, texture->height() * uv.height / pixelsPerUnit};
}

static MaterialPtr SpriteMaterial() {
  static MaterialPtr m = [] {
    auto mat = Material::Create("Sprites-Default");
    mat->blendMode = BlendMode::Transparent;
    mat->lit = false;
    mat->fog = false;
    mat->depthWrite = false;
    mat->doubleSided = true;
    return mat;
  }();
  return m;
}

SpriteRenderer::SpriteRenderer() : Renderer(RendererKind::Sprite) { set_sharedMaterial(SpriteMaterial()); }

Bounds SpriteRenderer::bounds() const {
  Vector2 s = sprite ? sprite->size() : Vector2(1, 1);
  Vector2 pv = sprite ? sprite->pivot : Vector2(0.5f);
  // The pivot lies at the local origin, so pivot (0, 0) with size 2 x 4 puts the centre at (1, 2).
  Bounds local(Vector3((0.5f - pv.x) * s.x, (0.5f - pv.y) * s.y, 0), Vector3(s.x, s.y, 0.01f));
  Transform* t = transform();
  return t ? TransformBounds(local, t->localToWorldMatrix()) : local;
}

}  // namespace engine
