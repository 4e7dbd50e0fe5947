// The Bullet shape of each collider kind, built at the object's world scale.
#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Convert.h"

namespace engine {

using physics_detail::ToBt;

namespace {

constexpr float kMargin = 0.04f;
constexpr float kHullMargin = 0.01f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(Vector3 v) { return std::max({v.x, v.y, v.z}); }

// Keeps the index arrays alive as long as the mesh shape that reads them.
struct MeshArrays {
  std::shared_ptr<const CollisionMesh> mesh;
  std::unique_ptr<btTriangleIndexVertexArray> array;
};

// MeshArrays is the first base, so the arrays are built before the Bullet shape that takes their
// raw pointer and destroyed after it. Swapping the bases would hand Bullet a pointer that is not
// set yet.
class OwnedMeshShape final : private MeshArrays, public btBvhTriangleMeshShape {
 public:
  OwnedMeshShape(MeshArrays arrays)
      : MeshArrays(std::move(arrays)), btBvhTriangleMeshShape(MeshArrays::array.get(), true) {}
};

// `height` includes both round ends, while Bullet wants only the straight part between them.
// Radius 0.5 and height 2 give cyl = 1; height 0.8 gives 0, which leaves a sphere of that radius.
std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int axis) {
  float cyl = std::max(0.0f, height - 2.0f * radius);
  switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, cyl);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, cyl);
    default: return std::make_unique<btCapsuleShape>(radius, cyl);
  }
}

}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
  Vector3 half = Abs(size_ * scale) * 0.5f;
  // A flat or zero-scaled box still gets a little thickness on each axis.
  half = glm::max(half, Vector3(1e-4f));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The margin may take at most half of the thinnest half extent: with 0.05 it is 0.025 instead of
  // 0.04.
  box->setMargin(std::min(kMargin, std::min({half.x, half.y, half.z}) * 0.5f));
  return box;
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
  // A sphere cannot be stretched, so the largest axis scale wins: radius 0.5 at scale (1, 3, 2)
  // becomes 1.5.
  return std::make_unique<btSphereShape>(std::max(1e-4f, radius_ * MaxOf(Abs(scale))));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
  Vector3 s = Abs(scale);
  float along = direction_ == 0 ? s.x : direction_ == 2 ? s.z : s.y;
  float across = direction_ == 0 ? std::max(s.y, s.z)
                 : direction_ == 2 ? std::max(s.x, s.y)
                                   : std::max(s.x, s.z);
  return Capsule(std::max(1e-4f, radius_ * across), height_ * along, direction_);
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(Vector3 scale) const {
  Vector3 s = Abs(scale);
  return Capsule(std::max(1e-4f, radius_ * std::max(s.x, s.z)), height_ * s.y, 1);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
  if (!mesh_ || mesh_->vertices.empty()) return nullptr;
  if (convex_) {
    // The hull copies the points, so unlike the triangle mesh below it needs no hold on mesh_.
    auto hull = std::make_unique<btConvexHullShape>(&mesh_->vertices[0].x,
                                                    int(mesh_->vertices.size()), sizeof(Vector3));
    hull->setLocalScaling(ToBt(scale));
    hull->setMargin(kHullMargin);
    return hull;
  }
  int triangles = int(mesh_->indices.size() / 3);
  if (triangles == 0) return nullptr;
  // Bullet reads vertices through these indices without checking them, so a single bad index
  // rejects the whole mesh.
  for (int i : mesh_->indices)
    if (i < 0 || i >= int(mesh_->vertices.size())) {
      Debug::LogError("[Physics] " + gameObject()->name + ": mesh index out of range");
      return nullptr;
    }
  MeshArrays arrays;
  // This shared reference keeps the index and vertex memory alive even if the collider is given
  // another mesh.
  arrays.mesh = mesh_;
  arrays.array = std::make_unique<btTriangleIndexVertexArray>(
      triangles, const_cast<int*>(mesh_->indices.data()), int(3 * sizeof(int)),
      int(mesh_->vertices.size()), const_cast<btScalar*>(&mesh_->vertices[0].x),
      int(sizeof(Vector3)));
  auto shape = std::make_unique<OwnedMeshShape>(std::move(arrays));
  // Scaling a triangle mesh shape makes Bullet rebuild its tree, so unit scale skips the call.
  if (scale != Vector3(1.0f)) shape->setLocalScaling(ToBt(scale));
  return shape;
}

}  // namespace engine
