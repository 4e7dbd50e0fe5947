#pragma once
// Street furniture and loose props: one shared mesh per kind (so each kind draws as one batch),
// one object per prop on the destructibles layer, named after its kind ("Lamp_12").
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::city {

enum class Prop {
  Lamp, Bench, Hydrant, Bin, TrafficLight, Tree, TreePine, Crate, RedBarrel, Barrel,
  ContainerRed, ContainerBlue, ContainerGreen, CarRed, CarBlue, CarWhite, CarYellow, CarBlack,
  Bollard, Mailbox, Sandbags, FenceWall, WatchTower, Fountain, Count
};

// The name key of a kind ("Lamp", "RedBarrel", "ParkedCar"...), which picks its destructible data.
const char* PropKey(Prop kind);
const engine::MeshPtr& PropMesh(Prop kind);

engine::GameObject* AddProp(engine::World& world, engine::GameObject* parent, Prop kind,
                            engine::Vector3 position, float yaw);

// Lamps, trees, benches, bins, hydrants and traffic lights around every block; parked cars
// along the kerbs (those under `misc`).
void FurnishStreets(engine::World& world, engine::GameObject* street, engine::GameObject* misc);

}  // namespace content::city
