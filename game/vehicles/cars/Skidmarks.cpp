/*
 * Stores skid marks in a fixed ring and writes for each one a quad back to the mark before it. A
 * trail is continued by passing the index AddSkidMark returned as the next lastIndex, and begun
 * with -1. Indices keep counting up and are reduced modulo maxMarks on access, so mark 1030 reuses
 * slot 6. LateUpdate reports the mesh as changed once, however many marks were added.
 */
#include "game/vehicles/cars/Skidmarks.h"

#include <algorithm>

namespace gorsan {

using namespace engine;

// The marks are copied into a new array, since sharing the pointer would let both objects write
// into one ring. The mesh is not carried over.
Skidmarks::Skidmarks(const Skidmarks& o)
    : Behaviour(o),
      markWidth(o.markWidth),
      groundOffset(o.groundOffset),
      minDistance(o.minDistance),
      indexShift(o.indexShift),
      numMarks(o.numMarks),
      skidmarks(std::make_shared<std::array<markSection, maxMarks>>(*o.skidmarks)),
      updated(true) {}

int Skidmarks::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex) {
  intensity = std::min(intensity, 1.0f);
  if (intensity < 0.0f) return -1;
  markSection& mark = (*skidmarks)[size_t(numMarks % maxMarks)];
  mark.pos = pos + normal * groundOffset;
  mark.normal = normal;
  mark.intensity = intensity;
  mark.lastIndex = lastIndex;
  if (lastIndex != -1) {
    markSection& last = (*skidmarks)[size_t(lastIndex % maxMarks)];
    Vector3 side = Vec3::Cross(mark.pos - last.pos, normal);
    // A wheel that did not move gives no direction: keep the previous side rather than a NaN.
    const float length = Vec3::Magnitude(side);
    if (length > 1e-6f) {
      side /= length;
    } else {
      side = Vector3(last.tangent.x, last.tangent.y, last.tangent.z);
    }
    const Vector3 half = side * (markWidth * 0.5f);
    mark.posl = mark.pos + half;
    mark.posr = mark.pos - half;
    mark.tangent = Vector4(side.x, side.y, side.z, 1.0f);
    // The first mark of a trail had no direction when it was made, so it takes its side from the
    // second. Its edges would otherwise be whatever the slot held before.
    if (last.lastIndex == -1) {
      last.tangent = mark.tangent;
      last.posl = last.pos + half;
      last.posr = last.pos - half;
    }
  }
  const int index = numMarks;
  ++numMarks;
  updated = true;
  WriteQuad(index);
  return index;
}

void Skidmarks::LateUpdate() {
  if (!updated) return;
  updated = false;
  if (mesh) mesh->MarkChanged();
}

void Skidmarks::WriteQuad(int index) {
  if (!mesh) return;
  Mesh& m = *mesh;
  if (m.vertices.size() != size_t(maxMarks) * 4) {
    // One quad per ring slot, sized once; slots without a quad stay collapsed and clear.
    m.vertices.assign(size_t(maxMarks) * 4, Vec3::zero);
    m.normals.assign(size_t(maxMarks) * 4, Vec3::up);
    m.tangents.assign(size_t(maxMarks) * 4, Vector4(0.0f));
    m.colors.assign(size_t(maxMarks) * 4, Color(0, 0, 0, 0));
    m.uv.assign(size_t(maxMarks) * 4, Vector2(0.0f));
    m.triangles.resize(size_t(maxMarks) * 6);
    for (uint32_t q = 0; q < uint32_t(maxMarks); ++q) {
      const uint32_t b = q * 4;
      const uint32_t tri[6] = {b, b + 2, b + 1, b + 2, b + 3, b + 1};
      std::copy(tri, tri + 6, m.triangles.begin() + long(q) * 6);
    }
    boundsStarted_ = false;
  }
  const markSection& cur = Section(index);
  const size_t v = size_t(index % maxMarks) * 4;
  // A previous mark this old may be overwritten in the ring: with numMarks at 1030, a lastIndex of
  // 6 or less counts as gone. Collapsing the quad also wipes the one that used this slot before.
  if (cur.lastIndex == -1 || cur.lastIndex <= numMarks - maxMarks) {
    for (size_t k = 0; k < 4; ++k) {
      m.vertices[v + k] = cur.pos;
      m.colors[v + k] = Color(0, 0, 0, 0);
    }
    return;
  }
  const markSection& prev = Section(cur.lastIndex);
  const Vector3 p[4] = {prev.posl, prev.posr, cur.posl, cur.posr};
  const markSection* of[4] = {&prev, &prev, &cur, &cur};
  const Vector2 uv[4] = {{0, 0}, {0.25f, 0}, {0, 1}, {0.25f, 1}};
  Bounds b = boundsStarted_ ? m.bounds() : Bounds(p[0], Vec3::zero);
  for (size_t k = 0; k < 4; ++k) {
    m.vertices[v + k] = p[k];
    m.normals[v + k] = of[k]->normal;
    m.tangents[v + k] = of[k]->tangent;
    m.colors[v + k] = Color(0, 0, 0, of[k]->intensity);
    m.uv[v + k] = uv[k];
    b.Encapsulate(p[k]);
  }
  m.set_bounds(b);
  boundsStarted_ = true;
}

}  // namespace gorsan
