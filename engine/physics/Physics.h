#pragma once
// Queries and process-wide settings of the physics layer. Queries go to the physics module of
// the current world; without one they find nothing.
#include <array>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsModule;
class GameObject;

class Physics {
 public:
  static constexpr int AllLayers = ~0;
  static constexpr int IgnoreRaycastLayer = Layers::Bit(Layers::IgnoreRaycast);
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

  static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
  static inline bool queriesHitTriggers = true;
  // Bodies resting below these speeds for a while fall asleep.
  static inline float sleepThreshold = 0.005f;
  static inline float bounceThreshold = 2.0f;  // slower impacts do not bounce

  // Back to gravity, query defaults and a full collision matrix; tests start here.
  static void Reset();

  // The layer collision matrix (symmetric).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Layers that `layer` collides with, as a mask.
  static int GetLayerCollisionMask(int layer);
  static unsigned MatrixVersion() { return matrixVersion_; }

  // Rays. `direction` need not be unit length.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
  }
  static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit,
                       int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Every hit, nearest first; `hits` is cleared and refilled. Returns the count.
  static int RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Up to `capacity` hits, nearest first, into a caller's buffer.
  static int RaycastNonAlloc(Vector3 origin, Vector3 direction, RaycastHit* results, int capacity,
                             float maxDistance = Mathf::Infinity,
                             int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

  // Sweeps. Colliders the shape overlaps at its start are not reported.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // A capsule between the centres of its two end spheres.
  static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                          RaycastHit& hit, float maxDistance = Mathf::Infinity,
                          int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

  // Overlaps: every collider touching the shape, each once; `results` is cleared and refilled.
  static int OverlapSphere(Vector3 position, float radius, std::vector<Collider*>& results,
                           int layerMask = AllLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static int OverlapSphereNonAlloc(Vector3 position, float radius, Collider** results,
                                   int capacity, int layerMask = AllLayers,
                                   QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static int OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                            std::vector<Collider*>& results, int layerMask = AllLayers,
                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

  // The shortest move of `a` (placed at posA/rotA) out of `b` (at posB/rotB): true when they
  // overlap, with `direction` (unit) and `distance`.
  static bool ComputePenetration(const Collider* a, Vector3 posA, Quaternion rotA,
                                 const Collider* b, Vector3 posB, Quaternion rotB,
                                 Vector3& direction, float& distance);
  // Nearest point of `collider` placed at position/rotation; `point` itself when inside.
  static Vector3 ClosestPoint(Vector3 point, const Collider* collider, Vector3 position,
                              Quaternion rotation);

  static PhysicsModule* Module();

 private:
  static inline std::array<int, Layers::Count> collisionMasks_ = [] {
    std::array<int, Layers::Count> m{};
    m.fill(AllLayers);
    return m;
  }();
  static inline unsigned matrixVersion_ = 0;
};

// Puts an object on another layer (by default "TempCast") until the end of the scope, so one
// query can look for that object alone.
class ScopedLayer {
 public:
  explicit ScopedLayer(GameObject* object, int layer = -1);
  ~ScopedLayer();
  ScopedLayer(const ScopedLayer&) = delete;
  ScopedLayer& operator=(const ScopedLayer&) = delete;
  int layer() const { return layer_; }

 private:
  GameObject* object_;
  int previous_;
  int layer_;
};

}  // namespace engine
