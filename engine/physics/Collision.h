#pragma once
// What a collision callback receives: the other side of the contact, seen from the receiver.
// Valid only during the callback.
#include <span>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collision {
 public:
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vector3 relativeVelocity{0};  // other body's velocity minus the receiver's at the contact
  Vector3 impulse{0};           // total impulse of the step's contacts on the receiver
  std::span<const ContactPoint> contacts;

  int contactCount() const { return int(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts[size_t(i)]; }
};

}  // namespace engine
