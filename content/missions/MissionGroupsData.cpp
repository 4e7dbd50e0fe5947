// The thirty missions' content. The hero starts on the main street (x 0) just south of the
// crossing at z -60, facing north; the first five are fought within thirty metres of him.
// Yaw 180 faces south (towards the start), 270 west, 90 east.
#include "content/missions/MissionGroups.h"

namespace content {

using engine::Vector3;

namespace {

// The crossing north of the start and the streets out of it.
constexpr float kCrossZ = -60.0f;
constexpr float kRoad = 0.1f;
constexpr float kPavement = 0.15f;
constexpr float kPier = 0.3f;  // just above the planks

std::vector<Vector3> BarrelRow(Vector3 from, Vector3 step, int count) {
  std::vector<Vector3> row;
  for (int i = 0; i < count; ++i) row.push_back(from + step * float(i));
  return row;
}

std::vector<MissionGroup> Build() {
  std::vector<MissionGroup> g;
  // 1: three men in suits walk down the street: aim and shoot.
  g.push_back({1, {{"SuitTrio", {0.0f, kRoad, -42.0f}, 180.0f}}, {}, {}, {}, {-7.5f, kPavement, -100.0f}});
  // 2: two gangs, ahead and from the east street: keep moving, jump the kerbs.
  g.push_back({2,
               {{"SuitTrio", {0.0f, kRoad, -42.0f}, 180.0f}, {"SuitTrio", {28.0f, kRoad, kCrossZ}, 270.0f}},
               {}, {}, {}, {7.5f, kPavement, -30.0f}});
  // 3: the riot police: a rifle waits a few steps ahead; switch weapons.
  g.push_back({3,
               {{"SwatPair", {28.0f, kRoad, kCrossZ}, 270.0f},
                {"SwatTrickle", {-28.0f, kRoad, kCrossZ}, 90.0f},
                {"WeaponCrate", {2.0f, kRoad, -63.0f}, 0.0f},
                {"HealthSupply", {-2.0f, kRoad, -60.0f}, 0.0f}},
               {}, {}, {}, {-40.0f, kPavement, -52.5f}});
  // 4: crowds from three sides; grenades at the start.
  g.push_back({4,
               {{"SuitGang", {0.0f, kRoad, -38.0f}, 180.0f},
                {"SuitGang", {30.0f, kRoad, kCrossZ}, 270.0f},
                {"SwatPair", {-28.0f, kRoad, kCrossZ}, 90.0f},
                {"GrenadeSupply", {-1.5f, kRoad, -64.0f}, 0.0f}},
               {}, {}, {}, {52.0f, kPavement, -67.5f}});
  // 5: two armoured men, one from behind: bullet time, grenades, the health kit.
  g.push_back({5,
               {{"ArmoredOne", {0.0f, kRoad, -36.0f}, 180.0f},
                {"ArmoredOne", {0.0f, kRoad, -100.0f}, 0.0f},
                {"SuitTrio", {28.0f, kRoad, kCrossZ}, 270.0f},
                {"SwatPair", {-28.0f, kRoad, kCrossZ}, 90.0f},
                {"HealthCrate", {2.0f, kRoad, -56.0f}, 0.0f},
                {"GrenadeSupply", {-1.5f, kRoad, -64.0f}, 0.0f}},
               {}, {}, {}, {7.5f, kPavement, -110.0f}});
  // 6: score attack downtown.
  g.push_back({6,
               {{"SuitTrickle", {0.0f, kRoad, -30.0f}, 180.0f},
                {"SuitTrickle", {30.0f, kRoad, kCrossZ}, 270.0f},
                {"SwatTrickle", {-30.0f, kRoad, kCrossZ}, 90.0f},
                {"SwatSquad", {0.0f, kRoad, 0.0f}, 180.0f},
                {"HealthSupply", {0.0f, kRoad, kCrossZ}, 0.0f},
                {"HealthCrate", {4.0f, kRoad, -30.0f}, 0.0f}},
               {}, {}, {}, {-52.0f, kPavement, -7.5f}});
  // 7: soldiers hold the crossing at z 0; the jetpack gets you over them.
  g.push_back({7,
               {{"SoldierSquad", {0.0f, kRoad, -20.0f}, 180.0f},
                {"SoldierPair", {40.0f, kRoad, kCrossZ}, 270.0f},
                {"SwatPair", {-30.0f, kRoad, kCrossZ}, 90.0f},
                {"SoldierPair", {0.0f, kRoad, 0.0f}, 180.0f},
                {"HealthSupply", {2.0f, kRoad, -58.0f}, 0.0f}},
               {}, {}, {}, {67.5f, kPavement, -30.0f}});
  // 8: a street lined with red barrels and the gang behind them.
  {
    MissionGroup m{8,
                   {{"SuitGang", {0.0f, kRoad, -25.0f}, 180.0f},
                    {"SwatPair", {30.0f, kRoad, kCrossZ}, 270.0f},
                    {"GrenadeSupply", {-1.5f, kRoad, -64.0f}, 0.0f}},
                   {}, {}, {}, {-7.5f, kPavement, -20.0f}};
    m.redBarrels = BarrelRow({-4.5f, kRoad, -52.0f}, {0.0f, 0.0f, 4.0f}, 5);
    for (const Vector3& v : BarrelRow({4.5f, kRoad, -50.0f}, {0.0f, 0.0f, 4.0f}, 5)) m.redBarrels.push_back(v);
    g.push_back(m);
  }
  // 9: twelve down in ninety seconds.
  g.push_back({9,
               {{"SwatSquad", {0.0f, kRoad, -35.0f}, 180.0f},
                {"SoldierTrickle", {30.0f, kRoad, kCrossZ}, 270.0f},
                {"SwatTrickle", {-30.0f, kRoad, kCrossZ}, 90.0f},
                {"SuitTrio", {0.0f, kRoad, -100.0f}, 0.0f},
                {"HealthSupply", {-2.0f, kRoad, -60.0f}, 0.0f}},
               {}, {}, {}, {30.0f, kPavement, -52.5f}});
  // 10: two warehouses of the cartel, midtown, guarded.
  g.push_back({10,
               {{"SoldierSquad", {60.0f, kRoad, -90.0f}, 270.0f},
                {"SoldierSquad", {60.0f, kRoad, -30.0f}, 270.0f},
                {"GrenadeSupply", {2.0f, kRoad, -60.0f}, 0.0f},
                {"WeaponCrate", {-2.0f, kRoad, -62.0f}, 0.0f}},
               {}, {}, {}, {67.5f, kPavement, -100.0f}});
  // 11: the army convoy comes up the east street.
  g.push_back({11,
               {{"ArmyConvoy", {60.0f, kRoad, -170.0f}, 0.0f},
                {"SoldierSquad", {60.0f, kRoad, -80.0f}, 180.0f},
                {"ArmoredOne", {30.0f, kRoad, kCrossZ}, 270.0f}},
               {{"ArmyTruck", {57.0f, kRoad, -110.0f}, 0.0f}, {"ArmyTruck", {63.0f, kRoad, -135.0f}, 0.0f}},
               {}, {}, {52.5f, kPavement, -127.5f}});
  // 12: rush hour: take out the traffic before the police arrive.
  g.push_back({12,
               {{"TrafficFlow", {-60.0f, kRoad, -170.0f}, 0.0f},
                {"TaxiFlow", {60.0f, kRoad, 50.0f}, 180.0f},
                {"SwatPair", {0.0f, kRoad, -20.0f}, 180.0f}},
               {},
               {{"TrafficSedan", {3.0f, kRoad, -40.0f}, 180.0f},
                {"TrafficTaxi", {-3.0f, kRoad, -30.0f}, 0.0f},
                {"TrafficVan", {20.0f, kRoad, -57.0f}, 90.0f},
                {"TrafficHatchback", {-20.0f, kRoad, -63.0f}, 270.0f},
                {"TrafficBus", {3.0f, kRoad, -10.0f}, 180.0f}},
               {}, {-67.5f, kPavement, -70.0f}});
  // 13: the elite squad, in the storm: bullet time pays.
  g.push_back({13,
               {{"SoldierSquad", {0.0f, kRoad, -30.0f}, 180.0f},
                {"SoldierSquad", {40.0f, kRoad, kCrossZ}, 270.0f},
                {"SoldierSquad", {-40.0f, kRoad, kCrossZ}, 90.0f},
                {"ArmoredOne", {0.0f, kRoad, 0.0f}, 180.0f},
                {"HealthSupply", {0.0f, kRoad, kCrossZ}, 0.0f}},
               {}, {}, {}, {-7.5f, kPavement, 20.0f}});
  // 14: high roller: they carry cash, and the safes burst.
  g.push_back({14,
               {{"SuitStream", {0.0f, kRoad, -20.0f}, 180.0f},
                {"SwatSquad", {40.0f, kRoad, kCrossZ}, 270.0f},
                {"SwatSquad", {-40.0f, kRoad, kCrossZ}, 90.0f},
                {"SoldierSquad", {0.0f, kRoad, 20.0f}, 180.0f},
                {"CashBurst", {30.0f, kPavement, -67.5f}, 0.0f},
                {"CashBurst", {-30.0f, kPavement, -52.5f}, 0.0f}},
               {}, {}, {}, {52.5f, kPavement, 7.5f}});
  // 15: the boss on the middle pier, her guards at its foot.
  g.push_back({15,
               {{"BossKatie", {0.0f, kPier, 234.0f}, 180.0f},
                {"SwatSquad", {0.0f, kPier, 205.0f}, 180.0f},
                {"SwatPair", {0.0f, kRoad, 180.0f}, 180.0f},
                {"HealthCrate", {4.0f, kPier, 203.0f}, 0.0f}},
               {}, {}, {}, {-118.0f, kPier, 236.0f}});
  // 16: night shift downtown: they come in waves, the last down the main street from the north.
  g.push_back({16,
               {{"SwatStream", {0.0f, kRoad, -10.0f}, 180.0f},
                {"SwatStream", {0.0f, kRoad, 40.0f}, 180.0f},
                {"SoldierStream", {60.0f, kRoad, kCrossZ}, 270.0f},
                {"ArmoredPair", {-60.0f, kRoad, kCrossZ}, 90.0f},
                {"HealthSupply", {0.0f, kRoad, kCrossZ}, 0.0f},
                {"GrenadeSupply", {2.0f, kRoad, -56.0f}, 0.0f},
                // Three streams at once round the crossing: full kits on both of its fronts.
                {"HealthStock", {7.5f, kPavement, -40.0f}, 0.0f},
                {"HealthStock", {30.0f, kPavement, -52.5f}, 0.0f}},
               {}, {}, {}, {-30.0f, kPavement, 52.5f}});
  // 17: helicopters over the harbour.
  g.push_back({17,
               {{"HelicopterPatrol", {0.0f, 40.0f, 150.0f}, 180.0f},
                {"SoldierSquad", {0.0f, kRoad, 120.0f}, 180.0f},
                {"HealthSupply", {2.0f, kRoad, 100.0f}, 0.0f}},
               // On the quay at the foot of the main street, where the hero comes out of town.
               {{"Helicopter", {-10.0f, kRoad, 178.0f}, 180.0f}, {"Helicopter", {12.0f, kRoad, 186.0f}, 180.0f}},
               {}, {}, {120.0f, kPier, 236.0f}});
  // 18: two tanks at the military base.
  g.push_back({18,
               {{"SoldierSquad", {120.0f, kRoad, -200.0f}, 0.0f}, {"ArmoredPair", {100.0f, kRoad, -230.0f}, 0.0f}},
               {{"Tank", {140.0f, kRoad, -250.0f}, 0.0f}, {"Tank", {160.0f, kRoad, -275.0f}, 270.0f}},
               {}, {}, {170.0f, kRoad, -290.0f}});
  // 19: the riot police take midtown.
  g.push_back({19,
               {{"SwatStream", {0.0f, kRoad, -20.0f}, 180.0f},
                {"SwatSquad", {60.0f, kRoad, kCrossZ}, 270.0f},
                {"ArmoredPair", {-60.0f, kRoad, kCrossZ}, 90.0f},
                {"HealthSupply", {0.0f, kRoad, kCrossZ}, 0.0f}},
               {}, {}, {}, {-67.5f, kPavement, -40.0f}});
  // 20: four marked buildings of midtown, held by soldiers.
  g.push_back({20,
               {{"SoldierStream", {60.0f, kRoad, -90.0f}, 270.0f},
                {"ArmoredPair", {-60.0f, kRoad, -90.0f}, 90.0f},
                {"WeaponCrate", {2.0f, kRoad, -60.0f}, 0.0f}},
               {}, {}, {}, {-52.5f, kPavement, -127.5f}});
  // 21: the siege of the crossing.
  g.push_back({21,
               {{"SwatStream", {0.0f, kRoad, -10.0f}, 180.0f},
                {"SoldierStream", {60.0f, kRoad, kCrossZ}, 270.0f},
                {"ArmoredStream", {-60.0f, kRoad, kCrossZ}, 90.0f},
                {"SuitStream", {0.0f, kRoad, -120.0f}, 0.0f},
                {"HealthSupply", {0.0f, kRoad, kCrossZ}, 0.0f},
                {"GrenadeSupply", {2.0f, kRoad, -56.0f}, 0.0f}},
               {}, {}, {}, {7.5f, kPavement, -160.0f}});
  // 22: the base's guns and armour.
  g.push_back({22,
               {{"SoldierStream", {120.0f, kRoad, -200.0f}, 0.0f}, {"ArmoredPair", {150.0f, kRoad, -220.0f}, 0.0f}},
               {{"MissileTurret", {110.0f, kRoad, -250.0f}, 0.0f},
                {"Turret", {150.0f, kRoad, -250.0f}, 0.0f},
                {"Turret", {130.0f, kRoad, -290.0f}, 0.0f},
                {"Tank", {170.0f, kRoad, -265.0f}, 270.0f},
                {"SwatVan", {100.0f, kRoad, -210.0f}, 90.0f}},
               {}, {}, {95.0f, kRoad, -300.0f}});
  // 23: traffic everywhere, little time.
  g.push_back({23,
               {{"TrafficFlow", {-60.0f, kRoad, -170.0f}, 0.0f},
                {"TaxiFlow", {60.0f, kRoad, 50.0f}, 180.0f},
                {"BusFlow", {0.0f, kRoad, 110.0f}, 180.0f},
                {"PoliceFlow", {-170.0f, kRoad, kCrossZ}, 90.0f}},
               {},
               {{"TrafficSedan", {3.0f, kRoad, -40.0f}, 180.0f},
                {"TrafficSportsCar", {-3.0f, kRoad, -20.0f}, 0.0f},
                {"TrafficDeliveryTruck", {20.0f, kRoad, -57.0f}, 90.0f},
                {"TrafficSchoolBus", {-25.0f, kRoad, -63.0f}, 270.0f},
                {"TrafficTruck", {63.0f, kRoad, -40.0f}, 0.0f},
                {"TrafficTruckGasTrailer", {-57.0f, kRoad, -20.0f}, 180.0f}},
               {}, {67.5f, kPavement, 40.0f}});
  // 24: the smugglers' barrels on the quay.
  {
    MissionGroup m{24,
                   {{"SoldierSquad", {0.0f, kRoad, 185.0f}, 180.0f},
                    {"ArmoredPair", {-60.0f, kRoad, 180.0f}, 90.0f},
                    {"GrenadeSupply", {0.0f, kRoad, 170.0f}, 0.0f}},
                   {}, {}, {}, {-118.0f, kPier, 230.0f}};
    m.redBarrels = BarrelRow({-40.0f, kPavement, 195.0f}, {6.0f, 0.0f, 0.0f}, 14);
    g.push_back(m);
  }
  // 25: the armoured guard of the base.
  g.push_back({25,
               {{"ArmoredStream", {120.0f, kRoad, -210.0f}, 0.0f},
                {"ArmoredPair", {160.0f, kRoad, -250.0f}, 270.0f},
                {"SoldierSquad", {100.0f, kRoad, -240.0f}, 90.0f},
                {"HealthSupply", {120.0f, kRoad, -190.0f}, 0.0f},
                {"GrenadeSupply", {118.0f, kRoad, -190.0f}, 0.0f}},
               // The base's jet takes off to the north and circles low over the fight, bombing.
               {{"F22", {80.0f, kRoad, -300.0f}, 0.0f}},
               {}, {}, {175.0f, kRoad, -210.0f}});
  // 26: last stand in the park.
  g.push_back({26,
               {{"SwatStream", {-30.0f, kPavement, 55.0f}, 180.0f},
                {"SoldierStream", {0.0f, kRoad, 30.0f}, 270.0f},
                {"ArmoredStream", {-60.0f, kRoad, 30.0f}, 90.0f},
                {"SuitStream", {-30.0f, kPavement, 5.0f}, 0.0f},
                {"SwatStream", {-30.0f, kRoad, 60.0f}, 180.0f},
                {"HealthSupply", {-30.0f, kPavement, 22.0f}, 0.0f},
                {"GrenadeSupply", {-22.0f, kPavement, 30.0f}, 0.0f},
                // Forty come at him at once: he holds out only with full kits on the way.
                {"HealthStock", {-14.0f, kPavement, 14.0f}, 0.0f},
                {"HealthStock", {-46.0f, kPavement, 40.0f}, 0.0f}},
               {}, {}, {}, {-48.0f, kPavement, 48.0f}});
  // 27: the air bases: helicopters and tanks.
  g.push_back({27,
               {{"HindPatrol", {120.0f, 45.0f, -250.0f}, 0.0f},
                {"SoldierStream", {120.0f, kRoad, -200.0f}, 0.0f},
                // A pistol against five gunships loses: a launcher by the tanks at the start,
                // health inside the gate.
                {"RocketCrate", {120.0f, kRoad, -150.0f}, 0.0f},
                {"HealthSupply", {124.0f, kRoad, -205.0f}, 0.0f}},
               {{"Apache", {110.0f, kRoad, -260.0f}, 0.0f},
                {"Hind", {150.0f, kRoad, -270.0f}, 0.0f},
                {"Helicopter", {130.0f, kRoad, -240.0f}, 90.0f},
                {"Tank", {170.0f, kRoad, -230.0f}, 270.0f},
                // On the open apron: at (90, -280) it stood inside the west hangar and sank.
                {"Tank", {160.0f, kRoad, -292.0f}, 270.0f},
                {"ArmyTruck", {100.0f, kRoad, -215.0f}, 0.0f}},
               {}, {}, {185.0f, kRoad, -300.0f},
               // For the hero to take up: the helicopter on the crossing behind his start, out of
               // reach of the base's gunships (on the helipad among them it was shot up before he
               // got there), the jet on the apron.
               {{"Helicopter", {120.0f, kRoad, -120.0f}, 180.0f}, {"F22", {60.0f, kRoad, -300.0f}, 0.0f}}});
  // 28: the tank column.
  g.push_back({28,
               {{"TankColumn", {120.0f, kRoad, -300.0f}, 0.0f}, {"SoldierStream", {120.0f, kRoad, -200.0f}, 0.0f}},
               {{"Tank", {140.0f, kRoad, -250.0f}, 0.0f}, {"Tank", {100.0f, kRoad, -250.0f}, 0.0f}},
               {}, {}, {80.0f, kRoad, -290.0f}});
  // 29: the cartel's leader in the military base.
  g.push_back({29,
               {{"BossJuggernaut", {165.0f, kRoad, -255.0f}, 270.0f},
                {"SoldierSquad", {125.0f, kRoad, -215.0f}, 0.0f},
                {"ArmoredPair", {150.0f, kRoad, -290.0f}, 0.0f},
                {"HealthCrate", {120.0f, kRoad, -200.0f}, 0.0f}},
               {}, {}, {}, {185.0f, kRoad, -220.0f}});
  // 30: the legend in the park, and everyone he brought.
  g.push_back({30,
               {{"BigBoss", {-30.0f, kPavement, 48.0f}, 180.0f},
                {"SwatSquad", {-30.0f, kRoad, 60.0f}, 180.0f},
                {"SoldierSquad", {0.0f, kRoad, 30.0f}, 270.0f},
                {"ArmoredPair", {-60.0f, kRoad, 30.0f}, 90.0f},
                {"HealthSupply", {-30.0f, kPavement, 10.0f}, 0.0f},
                // Supplies at the park's corners for the long fight with him (a single kit
                // each was gone long before his last stage).
                {"HealthStock", {-14.0f, kPavement, 14.0f}, 0.0f},
                {"HealthStock", {-46.0f, kPavement, 14.0f}, 0.0f},
                {"GrenadeSupply", {-30.0f, kPavement, 12.0f}, 0.0f}},
               {}, {}, {}, {-12.0f, kPavement, 12.0f}});
  return g;
}

}  // namespace

const std::vector<PlacedThing>& PlayerUnits() {
  // The base's gate is at (120, -210), in the middle of its north wall. The tanks wait up the
  // street that leads to it, out of reach of the base's guns, so they drive straight in.
  static const std::vector<PlacedThing> units = {
      {"Tank", {116.0f, kRoad, -160.0f}, 180.0f},
      {"MammothTank", {124.0f, kRoad, -160.0f}, 180.0f},
      {"Turret", {104.0f, kRoad, -216.0f}, 180.0f},
      {"MissileTurret", {136.0f, kRoad, -216.0f}, 180.0f},
  };
  return units;
}

const std::vector<MissionGroup>& MissionGroups() {
  static const std::vector<MissionGroup> groups = Build();
  return groups;
}

}  // namespace content
