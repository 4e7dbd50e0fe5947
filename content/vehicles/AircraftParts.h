#pragma once
// Building blocks of the aircraft models: hull sections, tubes, thin wings and named parts.
#include <string>

#include "content/city/CityMesh.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace content::aircraft {

// A box-like section from a rectangle at zBack to another at zFront (half width, bottom, top each).
struct Section {
  float z, halfWidth, bottom, top;
};
void Hull(city::MeshBuilder& m, Section aBack, Section aFront, engine::Color aSides, engine::Color aTop,
          engine::Color aBottom, float aX = 0.0f);
// A tube lying along +z from z0 to z1, capped at z1.
void TubeZ(city::MeshBuilder& m, engine::Vector3 aAt, float aRadius, float aZ0, float aZ1, engine::Color aColor);
// A flat plate seen from both sides, through the four corners.
void Plate(city::MeshBuilder& m, engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
           engine::Color aColor);
// A named child at a local position, with the mesh when one is given.
engine::GameObject* Part(const std::string& aName, engine::GameObject* aParent, engine::Vector3 aAt,
                         city::MeshBuilder* aMesh);
void AddBox(engine::GameObject* aObject, engine::Vector3 aCentre, engine::Vector3 aSize);

}  // namespace content::aircraft
