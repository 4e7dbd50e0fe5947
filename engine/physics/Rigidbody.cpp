/*
 * Holds a body's settings and velocities as plain fields and mirrors them to a Bullet body while
 * one is bound. OnEnable registers with the module and OnDisable withdraws. While binding_ is set,
 * velocity reads and forces go to the Bullet body; without it, the fields answer and most forces
 * do nothing. Setters store the field first and then reapply settings, so a value set before
 * enabling is kept.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/Convert.h"

namespace engine {

using namespace physics_detail;

namespace physics_detail {
PhysicsModule* ModuleFor(const Component* c);
}

Rigidbody::Rigidbody() = default;
// The velocities are read through the accessors, so a copy of a bound body takes Bullet's current
// values. binding_ is not copied: the new component has to register for itself.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      interpolation(o.interpolation),
      maxAngularVelocity(o.maxAngularVelocity),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_),
      centerOfMass_(o.centerOfMass_),
      centerOfMassSet_(o.centerOfMassSet_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}

Rigidbody::~Rigidbody() {
  if (binding_ && binding_->module) binding_->module->RemoveBody(this);
}

void Rigidbody::OnEnable() {
  if (PhysicsModule* m = ModuleFor(this)) m->AddBody(this);
}

void Rigidbody::OnDisable() {
  if (binding_ && binding_->module) binding_->module->RemoveBody(this);
}

namespace {
void Reapply(physics_detail::BodyBinding* b) {
  if (b) b->module->scene().ApplyBodySettings(*b, b->dampingDt > 0 ? b->dampingDt : 0.02f);
}
}  // namespace

// The floor keeps the mass above zero, because AddForce divides by it when unbound: a mass of 0
// becomes 1e-7.
void Rigidbody::set_mass(float m) { mass_ = std::max(m, 1e-7f); Reapply(binding_.get()); }
void Rigidbody::set_drag(float d) { drag_ = std::max(0.0f, d); Reapply(binding_.get()); }
void Rigidbody::set_angularDrag(float d) { angularDrag_ = std::max(0.0f, d); Reapply(binding_.get()); }
void Rigidbody::set_useGravity(bool on) { useGravity_ = on; Reapply(binding_.get()); }
void Rigidbody::set_constraints(int c) { constraints_ = c; Reapply(binding_.get()); }

// The flag changes before the binding test, so an unbound body remembers it. When bound, settings
// are applied before the filter is refreshed, and a body turned kinematic loses its motion.
void Rigidbody::set_isKinematic(bool on) {
  if (isKinematic_ == on) return;
  isKinematic_ = on;
  if (!binding_) return;
  // Kinematic and dynamic bodies pair with different things: re-insert to re-filter.
  BulletScene& s = binding_->module->scene();
  s.ApplyBodySettings(*binding_, binding_->dampingDt > 0 ? binding_->dampingDt : 0.02f);
  s.RefreshFilter(binding_->rigid.get(), gameObject()->layer);
  if (on) {
    binding_->rigid->setLinearVelocity(btVector3(0, 0, 0));
    binding_->rigid->setAngularVelocity(btVector3(0, 0, 0));
  }
}

// Sums the box volumes of the bounds of non-trigger colliders attached to this body, not their
// exact shapes. Bounds of 2 x 1 x 1 at density 3 give a mass of 6. With no volume the mass stays
// as it was.
void Rigidbody::SetDensity(float density) {
  std::vector<Collider*> cols;
  gameObject()->GetComponentsInChildren(cols, true);
  float volume = 0.0f;
  for (Collider* c : cols) {
    if (c->isTrigger() || c->attachedRigidbody() != this) continue;
    Bounds b = c->bounds();
    Vector3 s = b.size();
    volume += s.x * s.y * s.z;
  }
  if (volume > 0.0f) set_mass(density * volume);
}

void Rigidbody::set_centerOfMass(Vector3 c) {
  centerOfMass_ = c;
  centerOfMassSet_ = true;
  if (binding_) {
    // Rebuilt through a child change: cheapest is a remove and add of the body.
    PhysicsModule* m = binding_->module;
    // The module pointer was taken beforehand, so the add does not have to read binding_ after the
    // removal.
    m->RemoveBody(this);
    m->AddBody(this);
  }
}

void Rigidbody::ResetCenterOfMass() {
  centerOfMassSet_ = false;
  if (binding_) {
    PhysicsModule* m = binding_->module;
    m->RemoveBody(this);
    m->AddBody(this);
  }
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (binding_) return FromBt(binding_->rigid->getCenterOfMassPosition());
  return transform()->TransformPoint(centerOfMass_);
}

Vector3 Rigidbody::velocity() const {
  return binding_ ? FromBt(binding_->rigid->getLinearVelocity()) : velocity_;
}

// Kinematic bodies only store the value. A dynamic one is also woken, since Bullet does not move a
// sleeping body.
void Rigidbody::set_velocity(Vector3 v) {
  velocity_ = v;
  if (binding_ && !isKinematic_) {
    binding_->rigid->setLinearVelocity(ToBt(v));
    binding_->rigid->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  return binding_ ? FromBt(binding_->rigid->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::set_angularVelocity(Vector3 w) {
  angularVelocity_ = w;
  if (binding_ && !isKinematic_) {
    binding_->rigid->setAngularVelocity(ToBt(w));
    binding_->rigid->activate(true);
  }
}

// Linear velocity plus the spin's share, taken about the centre of mass: spin (0,0,1) at offset
// (2,0,0) adds (0,2,0). An unbound body reports its stored linear velocity for every point.
Vector3 Rigidbody::GetPointVelocity(Vector3 p) const {
  if (!binding_) return velocity_;
  btRigidBody& rb = *binding_->rigid;
  return FromBt(rb.getVelocityInLocalPoint(ToBt(p) - rb.getCenterOfMassPosition()));
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
// Writes the transform only; Bullet receives the new pose at the next push, in Simulate or
// SyncTransforms.
void Rigidbody::MovePosition(Vector3 p) { transform()->set_position(p); }
void Rigidbody::MoveRotation(Quaternion q) { transform()->set_rotation(q); }

namespace {
// Velocity changes honour the frozen axes the way the solver does.
btVector3 Masked(const btVector3& v, const btVector3& factor) { return v * factor; }
}  // namespace

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // Without a Bullet body only the instant modes count: an impulse of 6 on mass 2 adds 3 to the
  // stored velocity. Force and Acceleration need a step to act over and are dropped.
  if (!binding_) {
    if (mode == ForceMode::VelocityChange) velocity_ += force;
    else if (mode == ForceMode::Impulse) velocity_ += force / mass_;
    return;
  }
  if (isKinematic_) return;
  btRigidBody& rb = *binding_->rigid;
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: rb.applyCentralForce(f); break;
    case ForceMode::Acceleration: rb.applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: rb.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange:
      // With a linear factor of (1,0,1), a change of (1,2,3) adds (1,0,3).
      rb.setLinearVelocity(rb.getLinearVelocity() + Masked(f, rb.getLinearFactor()));
      break;
  }
  rb.activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
  AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!binding_ || isKinematic_) return;
  btRigidBody& rb = *binding_->rigid;
  btVector3 t = ToBt(torque);
  // Acceleration and velocity change ignore the inertia; turn them into torque or impulse.
  btMatrix3x3 inertia = rb.getInvInertiaTensorWorld();
  // The matrix is the inverse inertia, so inverting it again yields the inertia that turns an
  // angular acceleration into a torque. A zero determinant has no inverse, and Acceleration then
  // applies no torque.
  bool invertible = inertia.determinant() != 0;
  switch (mode) {
    case ForceMode::Force: rb.applyTorque(t); break;
    case ForceMode::Impulse: rb.applyTorqueImpulse(t); break;
    case ForceMode::Acceleration:
      if (invertible) rb.applyTorque(inertia.inverse() * t);
      break;
    case ForceMode::VelocityChange:
      rb.setAngularVelocity(rb.getAngularVelocity() + Masked(t, rb.getAngularFactor()));
      break;
  }
  rb.activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
  AddTorque(transform()->TransformDirection(torque), mode);
}

// The offset is measured from the centre of mass, as Bullet expects. Scaling by mass makes the
// linear part independent of it, while the spin still depends on the inertia. Unbound bodies
// ignore the position.
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  if (!binding_) {
    AddForce(force, mode);
    return;
  }
  if (isKinematic_) return;
  btRigidBody& rb = *binding_->rigid;
  btVector3 rel = ToBt(position) - rb.getCenterOfMassPosition();
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: rb.applyForce(f, rel); break;
    case ForceMode::Acceleration: rb.applyForce(f * mass_, rel); break;
    case ForceMode::Impulse: rb.applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: rb.applyImpulse(f * mass_, rel); break;
  }
  rb.activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius,
                                  float upwardsModifier, ForceMode mode) {
  if (!binding_ || isKinematic_) return;
  // The nearest point of the body's colliders to the blast takes the push.
  Vector3 com = worldCenterOfMass();
  Vector3 nearest = com;
  float best = Mathf::Infinity;
  for (Collider* c : binding_->children) {
    if (!c) continue;
    Vector3 p = c->ClosestPoint(position);
    float d = Vec3::Distance(p, position);
    if (d < best) best = d, nearest = p;
  }
  // No collider gave a point, so the centre of mass stands in for the distance and takes the push.
  if (best == Mathf::Infinity) best = Vec3::Distance(com, position);
  if (radius > 0.0f && best > radius) return;
  // Lowering the centre tilts the push upwards, but range and falloff still use the distance to
  // the real position.
  Vector3 centre = position - Vec3::up * upwardsModifier;
  Vector3 dir = Vec3::Normalized(nearest - centre);
  // The direction is zero when the nearest point coincides with the centre, as for a blast inside
  // a collider with no upwards modifier. The centre of mass is tried next, then straight up.
  if (dir == Vec3::zero) dir = Vec3::Normalized(com - centre);
  if (dir == Vec3::zero) dir = Vec3::up;
  // Linear falloff: force 100 at distance 2.5 with radius 10 gives 75. A radius of zero or less
  // means unlimited range at full force.
  float falloff = radius > 0.0f ? 1.0f - best / radius : 1.0f;
  AddForceAtPosition(dir * (force * falloff), nearest, mode);
}

// Motion is cleared first, so the body does not resume its old velocity when woken.
void Rigidbody::Sleep() {
  if (binding_ && !isKinematic_) {
    binding_->rigid->setLinearVelocity(btVector3(0, 0, 0));
    binding_->rigid->setAngularVelocity(btVector3(0, 0, 0));
    binding_->rigid->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (binding_) binding_->rigid->activate(true);
}

// Unbound and kinematic bodies never count as sleeping.
bool Rigidbody::IsSleeping() const {
  return binding_ && !isKinematic_ && !binding_->rigid->isActive();
}

}  // namespace engine
