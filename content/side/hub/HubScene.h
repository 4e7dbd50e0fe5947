#pragma once
// "CityHub": a walkable town square with cars and boats to take, doors, a chest, street lights
// by day and night, a race round the block and an arcade whose cabinets start the side scenes.
namespace engine {
class World;
}

namespace content::side {
void BuildCityHubScene(engine::World& world);
}
