#pragma once
// Procedural low-poly meshes: each face has its own vertices, so lighting reads flat.
// The shared ones are made once and cached; edit a copy, never the shared mesh.
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad, Cone };

namespace Primitives {
// Unit sizes matching the usual game-engine primitives: cube 1, sphere diameter 1, capsule
// height 2 and diameter 1, cylinder height 2 and diameter 1, cone height 1 base diameter 1,
// plane 10 x 10 on XZ facing up, quad 1 x 1 on XY facing -Z (towards a default camera).
MeshPtr Shared(PrimitiveType type);
MeshPtr Box(Vector3 size = Vec3::one, Vector3 center = Vec3::zero);
MeshPtr Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12);
MeshPtr Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 12);
MeshPtr Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
MeshPtr Plane(float sizeX = 10.0f, float sizeZ = 10.0f, int cellsX = 1, int cellsZ = 1,
              float uvScale = 1.0f);
MeshPtr Quad(float width = 1.0f, float height = 1.0f);
}  // namespace Primitives

// A new object in the current world with a MeshRenderer showing the primitive and the default
// material. No collider: physics adds its own where it is wanted.
GameObject* CreatePrimitive(PrimitiveType type, const char* name = nullptr);

}  // namespace engine
