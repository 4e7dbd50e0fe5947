#pragma once
// Blocks of buildings under "Buildings": each one object named "Building_..." on the buildings
// layer with one mesh and a box collider, so it can be destroyed on its own.
#include "content/city/CityLayout.h"
#include "content/city/CityMesh.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::city {

enum class BuildingStyle { Residential, Office, Warehouse };

struct BuildingPlan {
  engine::Vector3 base;  // centre of the footprint at ground level
  engine::Vector3 size;  // width (x), height, depth (z)
  BuildingStyle style = BuildingStyle::Residential;
  int wallColour = 0;
  uint32_t seed = 1;
};

// `podiumHeight` (optional) receives the podium's height of a stepped tower, else 0.
engine::MeshPtr BuildingMesh(const BuildingPlan& plan, float* podiumHeight = nullptr);
engine::GameObject* AddBuilding(engine::World& world, engine::GameObject* parent, const BuildingPlan& plan,
                                int number);
// Fills one block's lots by zone; returns the number of buildings made.
int BuildBlock(engine::World& world, engine::GameObject* parent, int bx, int bz, int firstNumber);

}  // namespace content::city
