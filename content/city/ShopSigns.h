#pragma once
// The two places the shop opens in the city: the outfit shop and the parking lot, each a sign
// switched off below its holder until the item is bought.
namespace engine {
class World;
}

namespace content::city {

void BuildShopSigns(engine::World& world);

}  // namespace content::city
