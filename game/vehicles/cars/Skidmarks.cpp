#include "game/vehicles/cars/Skidmarks.h"

#include <algorithm>

namespace gorsan {

using namespace engine;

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
    if (last.lastIndex == -1) {
      last.tangent = mark.tangent;
      last.posl = last.pos + half;
      last.posr = last.pos - half;
    }
  }
  const int index = numMarks;
  ++numMarks;
  updated = true;
  return index;
}

void Skidmarks::LateUpdate() {
  if (!updated) return;
  updated = false;
  RebuildMesh();
}

void Skidmarks::RebuildMesh() {
  if (!mesh) return;
  Mesh& m = *mesh;
  // Sized once to the ring; only the counts change afterwards, so no frame allocates.
  m.vertices.clear();
  m.normals.clear();
  m.tangents.clear();
  m.colors.clear();
  m.uv.clear();
  m.triangles.clear();
  const int first = std::max(0, numMarks - maxMarks);
  for (int i = first; i < numMarks; ++i) {
    const markSection& cur = Section(i);
    if (cur.lastIndex == -1 || cur.lastIndex <= numMarks - maxMarks) continue;
    const markSection& prev = Section(cur.lastIndex);
    const uint32_t base = uint32_t(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {prev.posl, prev.posr, cur.posl, cur.posr});
    m.normals.insert(m.normals.end(), {prev.normal, prev.normal, cur.normal, cur.normal});
    m.tangents.insert(m.tangents.end(), {prev.tangent, prev.tangent, cur.tangent, cur.tangent});
    m.colors.insert(m.colors.end(), {Color(0, 0, 0, prev.intensity), Color(0, 0, 0, prev.intensity),
                                     Color(0, 0, 0, cur.intensity), Color(0, 0, 0, cur.intensity)});
    m.uv.insert(m.uv.end(), {Vector2(0, 0), Vector2(0.25f, 0), Vector2(0, 1), Vector2(0.25f, 1)});
    m.triangles.insert(m.triangles.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
  }
  m.RecalculateBounds();
  m.MarkChanged();
}

}  // namespace gorsan
