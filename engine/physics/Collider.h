#pragma once
// Colliders: the shapes physics sees. A collider without a rigid body above it is static; with
// one, it is compounded onto that body. Triggers report overlaps and never push.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;

namespace engine {

class PhysicsModule;
namespace physics_detail {
class BulletScene;
struct ColliderBinding;
}

class Collider : public Component {
 public:
  ~Collider() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool IsEnabledSelf() const override { return enabled_; }

  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool on);

  const PhysicMaterial& material() const { return material_; }
  void set_material(const PhysicMaterial& m);

  // The enabled body this collider moves with: own or nearest ancestor's.
  Rigidbody* attachedRigidbody() const;

  // World-space box around the collider (empty at the object's position when not simulated).
  Bounds bounds() const;
  // Nearest point of the collider to `position`; `position` itself when inside.
  Vector3 ClosestPoint(Vector3 position) const;
  // Nearest point of the collider's surface, also from inside; the zero vector when the
  // collider is not simulated.
  Vector3 ClosestPointOnSurface(Vector3 position) const;
  // A ray against this collider only (ignores layers and the trigger flag).
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) const;

  void OnEnable() override;
  void OnDisable() override;

  // Internal: the module's view of this collider.
  physics_detail::ColliderBinding* binding() const { return binding_.get(); }
  // Internal: builds the Bullet shape for a world scale (any sign, any axis).
  virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
  // Internal: where the shape sits in the object's local frame (before scale).
  virtual Vector3 shapeCenter() const { return Vec3::zero; }

 protected:
  Collider();
  Collider(const Collider& o);
  // Call when a size or centre changes; the shape is rebuilt at once.
  void ShapeChanged();

 private:
  friend class PhysicsModule;
  friend class physics_detail::BulletScene;
  bool enabled_ = true;
  bool isTrigger_ = false;
  PhysicMaterial material_{};
  std::unique_ptr<physics_detail::ColliderBinding> binding_;
};

class BoxCollider final : public Collider {
  GORSAN_CLONEABLE(BoxCollider)
 public:
  BoxCollider() = default;
  Vector3 center() const { return center_; }
  Vector3 size() const { return size_; }
  void set_center(Vector3 c) { center_ = c; ShapeChanged(); }
  void set_size(Vector3 s) { size_ = s; ShapeChanged(); }
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }

 private:
  Vector3 center_{0};
  Vector3 size_{1};
};

class SphereCollider final : public Collider {
  GORSAN_CLONEABLE(SphereCollider)
 public:
  SphereCollider() = default;
  Vector3 center() const { return center_; }
  float radius() const { return radius_; }
  void set_center(Vector3 c) { center_ = c; ShapeChanged(); }
  void set_radius(float r) { radius_ = r; ShapeChanged(); }
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }

 private:
  Vector3 center_{0};
  float radius_ = 0.5f;
};

// Height includes both caps; direction 0, 1, 2 is the X, Y or Z axis.
class CapsuleCollider final : public Collider {
  GORSAN_CLONEABLE(CapsuleCollider)
 public:
  CapsuleCollider() = default;
  Vector3 center() const { return center_; }
  float radius() const { return radius_; }
  float height() const { return height_; }
  int direction() const { return direction_; }
  void set_center(Vector3 c) { center_ = c; ShapeChanged(); }
  void set_radius(float r) { radius_ = r; ShapeChanged(); }
  void set_height(float h) { height_ = h; ShapeChanged(); }
  void set_direction(int d) { direction_ = Mathf::Clamp(d, 0, 2); ShapeChanged(); }
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }

 private:
  Vector3 center_{0};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

// Vertex and index arrays of a collision mesh (triangles, three indices each). Shared between
// copies of a collider, never changed once built.
struct CollisionMesh {
  std::vector<Vector3> vertices;
  std::vector<int> indices;
};

// A static triangle mesh, or with `convex` its hull, which can also move on a body.
class MeshCollider final : public Collider {
  GORSAN_CLONEABLE(MeshCollider)
 public:
  MeshCollider() = default;
  const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
  void set_sharedMesh(std::shared_ptr<const CollisionMesh> mesh);
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
  bool convex() const { return convex_; }
  void set_convex(bool on) { convex_ = on; ShapeChanged(); }
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
  bool convex_ = false;
};

}  // namespace engine
