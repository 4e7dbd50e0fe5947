/*
 * Keeps a collider's simulated counterpart in step with its settings and answers geometry queries
 * against that one collider. The link is binding_, which holds the Bullet shape and a pointer to
 * the module; enabling adds the collider to the module, disabling and destruction remove it.
 * Changes to trigger, material or mesh go through ShapeChanged, which removes and adds it again.
 * The queries need a binding and a pose, and give a fallback answer without them.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Bindings.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/ShapeQueries.h"

namespace engine {

using namespace physics_detail;

namespace physics_detail {
// Logged once per process (reset with Physics::Reset): physics components in a world without
// the module do nothing.
bool& MissingModuleLogged() {
  static bool logged = false;
  return logged;
}
PhysicsModule* ModuleFor(const Component* c) {
  PhysicsModule* m = c->gameObject() ? PhysicsModule::Of(c->gameObject()->world()) : nullptr;
  if (!m && !MissingModuleLogged()) {
    MissingModuleLogged() = true;
    Debug::LogWarning("[Physics] This world has no PhysicsModule; physics components do nothing");
  }
  return m;
}
}  // namespace physics_detail

Collider::Collider() = default;
// The binding is left out of the copy: it ties the original to the simulation, and a unique_ptr
// has one owner.
Collider::Collider(const Collider& o)
    : Component(o), enabled_(o.enabled_), isTrigger_(o.isTrigger_), material_(o.material_) {}

Collider::~Collider() {
  if (binding_ && binding_->module) binding_->module->RemoveCollider(this);
}

void Collider::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  EnabledChanged();
}

void Collider::OnEnable() {
  if (PhysicsModule* m = ModuleFor(this)) m->AddCollider(this);
}

void Collider::OnDisable() {
  if (binding_ && binding_->module) binding_->module->RemoveCollider(this);
}

void Collider::ShapeChanged() {
  if (!binding_) {
    // A collider that had no shape yet (an empty mesh) starts now.
    if (isActiveAndEnabled())
      if (PhysicsModule* m = PhysicsModule::Of(gameObject()->world())) m->AddCollider(this);
    return;
  }
  if (!binding_->module) return;
  // The module is read out before the removal, so adding the collider again does not depend on
  // binding_ surviving it.
  PhysicsModule* m = binding_->module;
  m->RemoveCollider(this);
  m->AddCollider(this);
}

void Collider::set_isTrigger(bool on) {
  // An unchanged value stops here and spares a removal and re-adding; set_material has no such
  // test, so each call on a simulated collider goes through both.
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  ShapeChanged();
}

void Collider::set_material(const PhysicMaterial& m) {
  material_ = m;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // While simulated, the body recorded in the binding answers; otherwise the search climbs from
  // this object to the root and passes over disabled bodies.
  if (binding_) return binding_->body;
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled())
      return rb;
  return nullptr;
}

Bounds Collider::bounds() const {
  btTransform pose;
  if (!binding_ || !ShapeWorldTransform(this, pose)) return Bounds(transform()->position(), Vec3::zero);
  btVector3 mn, mx;
  binding_->shape->getAabb(pose, mn, mx);
  return Bounds((FromBt(mn) + FromBt(mx)) * 0.5f, FromBt(mx) - FromBt(mn));
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
  btTransform pose;
  if (!binding_ || !ShapeWorldTransform(this, pose)) return position;
  bool inside = false;
  Vector3 p = ClosestOnSurface(binding_->shape.get(), pose, position, inside);
  return inside ? position : p;
}

Vector3 Collider::ClosestPointOnSurface(Vector3 position) const {
  btTransform pose;
  if (!binding_ || !ShapeWorldTransform(this, pose)) return Vec3::zero;
  bool inside = false;
  return ClosestOnSurface(binding_->shape.get(), pose, position, inside);
}

bool Collider::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                       float maxDistance) const {
  btTransform pose;
  if (!binding_ || !ShapeWorldTransform(this, pose)) return false;
  Vector3 dir = Vec3::Normalized(direction);
  if (dir == Vec3::zero) return false;
  // The cap keeps the end point finite when maxDistance is infinite. As dir has unit length, a hit
  // at fraction 0.25 of length 8 lies at distance 2.
  float len = std::min(maxDistance, 1e6f);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * len);
  btCollisionWorld::ClosestRayResultCallback cb(from, to);
  // A collider compounded onto a body has no collision object of its own, so the body's is passed
  // while shape and pose stay this collider's.
  btCollisionObject* obj = binding_->object ? binding_->object.get()
                                            : binding_->body->binding()->rigid.get();
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), obj,
                                  binding_->shape.get(), pose, cb);
  if (!cb.hasHit()) return false;
  hit.point = FromBt(cb.m_hitPointWorld);
  hit.normal = Vec3::Normalized(FromBt(cb.m_hitNormalWorld));
  hit.distance = cb.m_closestHitFraction * len;
  hit.collider = const_cast<Collider*>(this);
  hit.rigidbody = attachedRigidbody();
  hit.triangleIndex = -1;
  return true;
}

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

void MeshCollider::set_sharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
  // A fresh mesh for each call leaves copies of this collider that share the old one untouched.
  auto m = std::make_shared<CollisionMesh>();
  m->vertices = std::move(vertices);
  m->indices = std::move(indices);
  set_sharedMesh(std::move(m));
}

}  // namespace engine
