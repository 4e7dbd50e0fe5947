#pragma once
// The special places of the city: the park, the harbour's piers and container yard, and the
// military base south of town.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::city {

struct CityGroups {
  engine::GameObject* ground;
  engine::GameObject* buildings;
  engine::GameObject* street;
  engine::GameObject* misc;
};

void BuildPark(engine::World& world, const CityGroups& g);
void BuildHarbour(engine::World& world, const CityGroups& g);
// Returns the number of buildings made (hangars and bunkers), numbered from `firstNumber`.
int BuildMilitaryBase(engine::World& world, const CityGroups& g, int firstNumber);

}  // namespace content::city
