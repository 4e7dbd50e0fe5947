/*
 * Records where a moving object has been, and holds the points of a polyline; both give a box that
 * covers their points. A registered trail is in the renderers' list and in RenderRegistry::trails,
 * and remembers its place in the second. Tick first drops points that are too old, then adds one
 * if the object has moved far enough.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

static MaterialPtr EffectMaterial(const char* name) {
  auto m = Material::Create(name);
  m->blendMode = BlendMode::Transparent;
  m->lit = false;
  m->depthWrite = false;
  m->doubleSided = true;
  return m;
}

TrailRenderer::TrailRenderer() : Renderer(RendererKind::Trail) {
  static MaterialPtr m = EffectMaterial("Trail-Default");
  set_sharedMaterial(m);
}

// The base destructor unregisters only from the renderers; the trails list is ours.
TrailRenderer::~TrailRenderer() { Unregister(); }

void TrailRenderer::Register() {
  Renderer::Register();
  if (trailSlot_.index >= 0) return;
  trailSlot_.index = int(RenderRegistry::trails.size());
  RenderRegistry::trails.push_back(this);
}

void TrailRenderer::Unregister() {
  Renderer::Unregister();
  auto& list = RenderRegistry::trails;
  int slot = trailSlot_.index;
  trailSlot_.index = -1;
  // Leaves the list alone unless the slot still holds this trail, as with one that was never
  // registered.
  if (slot < 0 || slot >= int(list.size()) || list[size_t(slot)] != this) return;
  // The last entry fills the gap, so its own slot must change too: taking slot 1 of 4 moves entry
  // 3 to slot 1.
  list[size_t(slot)] = list.back();
  list[size_t(slot)]->trailSlot_.index = slot;
  list.pop_back();
}

void TrailRenderer::Tick(float now) {
  now_ = now;
  while (!points_.empty() && now - points_.front().time > time) points_.erase(points_.begin());
  // Points have already aged above, so a trail that stops emitting still runs out.
  if (!emitting || !transform()) return;
  Vector3 p = transform()->position();
  // A lone point takes the new time while the object stays near it, so it starts to age when the
  // object leaves. With more points the times stay as they are.
  if (points_.empty() || Vec3::Distance(points_.back().position, p) >= minVertexDistance)
    points_.push_back({p, now});
  else
    points_.back().time = points_.size() > 1 ? points_.back().time : now;
}

Bounds TrailRenderer::bounds() const {
  Vector3 c = transform() ? transform()->position() : Vec3::zero;
  Bounds b(c, Vec3::zero);
  for (const auto& p : points_) b.Encapsulate(p.position);
  // The larger width goes on each side: widths 0.5 and 0 add 0.5 to each extent.
  b.extents += Vector3(std::max(startWidth, endWidth));
  return b;
}

LineRenderer::LineRenderer() : Renderer(RendererKind::Line) {
  static MaterialPtr m = EffectMaterial("Line-Default");
  set_sharedMaterial(m);
}

void LineRenderer::SetPosition(int i, Vector3 p) {
  if (i >= 0 && i < int(positions_.size())) positions_[size_t(i)] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
  return (i >= 0 && i < int(positions_.size())) ? positions_[size_t(i)] : Vec3::zero;
}

Vector3 LineRenderer::WorldPoint(int i) const {
  Vector3 p = GetPosition(i);
  return (useWorldSpace || !transform()) ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
  // An empty line has no first point; the zero that GetPosition returns for it could put the box
  // far from the object.
  if (positions_.empty()) return Bounds(transform() ? transform()->position() : Vec3::zero, Vec3::zero);
  Bounds b(WorldPoint(0), Vec3::zero);
  for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPoint(i));
  b.extents += Vector3(std::max(startWidth, endWidth));
  return b;
}

}  // namespace engine
