#pragma once
// A simulated body. Colliders on its object and on children without a body of their own are
// compounded onto it. Values set before the body is simulated are kept and applied when it is.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace physics_detail {
class BulletScene;
struct BodyBinding;
}

class Rigidbody final : public Component {
  GORSAN_CLONEABLE(Rigidbody)
 public:
  Rigidbody();
  Rigidbody(const Rigidbody& o);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void set_mass(float m);
  // Mass from the colliders' volume at this density (kg per cubic metre).
  void SetDensity(float density);
  float drag() const { return drag_; }
  void set_drag(float d);
  float angularDrag() const { return angularDrag_; }
  void set_angularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void set_useGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void set_isKinematic(bool on);
  int constraints() const { return constraints_; }
  void set_constraints(int c);
  bool interpolation = false;  // kept for game code; the pose is always the last step's
  float maxAngularVelocity = 7.0f;

  // Local to the object; automatic (centre of the colliders' bounds) until set.
  Vector3 centerOfMass() const { return centerOfMass_; }
  void set_centerOfMass(Vector3 c);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  Vector3 velocity() const;
  void set_velocity(Vector3 v);
  Vector3 angularVelocity() const;  // radians per second, world axes
  void set_angularVelocity(Vector3 w);
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  Vector3 position() const;
  Quaternion rotation() const;
  // Kinematic bodies move there in the next step, pushing what is in the way.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  // A push away from `position`, falling off linearly to zero at `radius` (radius 0: no
  // falloff); `upwardsModifier` lowers the explosion centre by that much, lifting what it hits.
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

  physics_detail::BodyBinding* binding() const { return binding_.get(); }

 private:
  friend class PhysicsModule;
  friend class physics_detail::BulletScene;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = RigidbodyConstraintsNone;
  Vector3 centerOfMass_{0};
  bool centerOfMassSet_ = false;
  // Kept while not simulated.
  Vector3 velocity_{0};
  Vector3 angularVelocity_{0};
  std::unique_ptr<physics_detail::BodyBinding> binding_;
};

}  // namespace engine
