/*
 * Assembles the open city in an order that later steps rely on. BuildCity sets the traffic grid,
 * makes the four holder groups, and hands them to the builders of blocks, park, harbour and base.
 * One running building number passes through the blocks and on into the base, raised by what each
 * call returns.
 */
#include "content/city/City.h"

#include "content/city/BossMarkers.h"
#include "content/city/CityAnchors.h"
#include "content/city/CityAreas.h"
#include "content/city/CityBuildings.h"
#include "content/city/CityGround.h"
#include "content/city/CityProps.h"
#include "content/city/LevelBounds.h"
#include "content/city/ShopSigns.h"
#include "content/city/TriggerVolumes.h"
#include "engine/core/World.h"
#include "game/vehicles/traffic/TrafficGrid.h"

namespace content {

gorsan::TrafficGrid CityTrafficGrid() {
  using namespace city;
  gorsan::TrafficGrid grid;
  grid.valid = true;
  grid.streets = kStreets;
  grid.firstStreet = kFirstStreet;
  grid.pitch = kPitch;
  grid.laneOffset = 2.6f;  // clear of the cars parked at the kerb
  grid.stopDistance = kRoadHalfWidth + 3.5f;
  return grid;
}

void BuildCity(engine::World& world) {
  using namespace city;
  gorsan::TrafficGrid::Set(CityTrafficGrid());
  BuildSunAndSky(world);

  CityGroups g;
  g.ground = world.CreateObject("Ground");
  g.buildings = world.CreateObject("Buildings");
  g.street = world.CreateObject("Street");
  g.misc = world.CreateObject("Misc");

  BuildGround(world, g.ground);
  int number = 1;
  for (int bx = 0; bx < kBlocks; ++bx)
    for (int bz = 0; bz < kBlocks; ++bz) number += BuildBlock(world, g.buildings, bx, bz, number);
  FurnishStreets(world, g.street, g.misc);
  BuildPark(world, g);
  BuildHarbour(world, g);
  number += BuildMilitaryBase(world, g, number);

  BuildCameraAnchors(world);
  BuildSpawnAndMissionGroups(world);
  // Looks up "Mission" and "Misc" by name, so both must exist by now: without them the wake-up
  // triggers fall back to the bosses' own active groups and the platforms are left out.
  BuildBossMarkers(world);
  BuildTriggerVolumes(world);
  BuildShopSigns(world);
  // The edge of the ground (and out at sea) holds the hero and the vehicles.
  BuildLevelBounds(world, -690.0f, 690.0f, -690.0f, kHarbourEdge + 300.0f);
}

}  // namespace content
