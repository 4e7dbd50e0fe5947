#pragma once
// The parts of the city hub, each built by its own function.
namespace engine {
class World;
class GameObject;
}  // namespace engine
namespace gorsan {
class CityManager;
}

namespace content::side {

// Ground, roads, houses, the doors, the garage, the chest and the street lights.
void BuildTown(engine::World& world);
// The quay and the water the boats float on.
void BuildHarbour(engine::World& world);
// The arcade with its cabinets; returns its camera.
engine::GameObject* BuildArcade(engine::World& world, gorsan::CityManager* manager);
// The eighteen cars to drive, each with its camera.
void BuildCars(engine::World& world, gorsan::CityManager* manager, engine::GameObject* player);
// The two boats.
void BuildBoats(engine::World& world, gorsan::CityManager* manager, engine::GameObject* player);
// The race round the block (hidden until it starts); returns its root.
engine::GameObject* BuildRace(engine::World& world);

}  // namespace content::side
