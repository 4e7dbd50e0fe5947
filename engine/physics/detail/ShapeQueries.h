#pragma once
// Geometry on one collider's Bullet shape: its world pose, nearest surface point, a single ray.
#include <btBulletCollisionCommon.h>

#include "engine/math/Math.h"

namespace engine {
class Collider;
}

namespace engine::physics_detail {

// The shape's pose in the world; false when the collider is not simulated.
bool ShapeWorldTransform(const Collider* c, btTransform& out);
// Nearest point of the shape's surface to `point`; `inside` tells whether point is inside
// (always false for triangle meshes).
Vector3 ClosestOnSurface(const btCollisionShape* shape, const btTransform& pose, Vector3 point,
                         bool& inside);

}  // namespace engine::physics_detail
