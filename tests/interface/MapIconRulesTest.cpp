// The map's icon rules: which icon a thing gets, how icons stack, when a rim pointer shows.
#include <gtest/gtest.h>

#include "game/interface/map/MapIconRules.h"

namespace {

using gorsan::MapIconName;
using gorsan::MapIconQuery;
using gorsan::NextMapIconDepth;
using gorsan::RimPointerFor;
using engine::Vector3;

struct IconCase {
  const char* type;
  const char* missionTarget;
  bool isVehicle, safesBought, drinksBought;
  const char* icon;
};

TEST(MapIconRules, ATypeBecomesTheTargetIconWhenTheMissionAsksForIt) {
  const IconCase cases[] = {
      {"EnemySuit", "EnemySuit", false, false, false, "Target"},
      {"EnemySuit", "Enemy", false, false, false, "Target"},
      {"EnemySuit", "Default", false, false, false, "EnemySuit"},
      {"Building", "Building", false, false, false, "Target"},
      {"TrafficSedan", "Traffic", true, false, false, "Target"},
      // Traffic lights are street furniture, not traffic.
      {"TrafficLight", "Traffic", false, false, false, "TrafficLight"},
      {"Tank", "Unit", true, false, false, "Target"},
      {"RedBarrel", "Unit", false, false, false, "RedBarrel"},
      {"Safe", "Default", false, true, false, "Safe"},
      {"SafeSmall", "Default", false, true, false, "Safe"},
      {"SafeSmall", "Default", false, false, false, "SafeSmall"},
      {"ColdOne", "Default", false, false, false, ""},
      {"BeverageMachine", "Default", false, false, false, ""},
      {"ColdOne", "Default", false, false, true, "ColdOne"},
  };
  for (const IconCase& c : cases) {
    MapIconQuery q{c.type, c.missionTarget, c.isVehicle, c.safesBought, c.drinksBought};
    EXPECT_EQ(MapIconName(q), c.icon) << c.type << " with target " << c.missionTarget;
  }
}

TEST(MapIconRules, DepthClimbsByOneAndTheHundredthIconGoesBackToOne) {
  float depth = 0.0f;
  for (int i = 1; i <= 99; ++i) {
    depth = NextMapIconDepth(depth);
    ASSERT_EQ(depth, float(i));
  }
  EXPECT_EQ(NextMapIconDepth(depth), 1.0f);
  EXPECT_EQ(NextMapIconDepth(NextMapIconDepth(depth)), 2.0f);
}

struct PointerCase {
  Vector3 item;
  bool shown;
  float angle;
};

TEST(MapIconRules, ARimPointerShowsOnlyBeyondTheViewRadiusInTheThingsDirection) {
  // The followed thing at (10, 0, 10) facing +z; the view radius 70.
  const Vector3 from{10, 0, 10}, forward{0, 0, 1}, right{1, 0, 0};
  const PointerCase cases[] = {
      {{10, 5, 40}, false, 0},      // inside
      {{80, 0, 10}, false, 0},      // exactly on the radius: the map shows it
      {{10, 40, 81}, true, 0},      // ahead; height does not count
      {{100, 0, 10}, true, 90},     // right
      {{10, 0, -100}, true, 180},   // behind
      {{-100, 0, 10}, true, 270},   // left
      {{110, 0, 110}, true, 45},
  };
  for (const PointerCase& c : cases) {
    auto p = RimPointerFor(c.item, from, forward, right, 70.0f);
    EXPECT_EQ(p.shown, c.shown) << c.item.x << "," << c.item.z;
    if (c.shown) { EXPECT_NEAR(p.angle, c.angle, 0.01f) << c.item.x << "," << c.item.z; }
  }
}

TEST(MapIconRules, APointerTurnsWithTheFollowedThing) {
  // Facing +x (right is -z): a thing at +z lies to the left.
  auto p = RimPointerFor({0, 0, 100}, {0, 0, 0}, {1, 0, 0}, {0, 0, -1}, 70.0f);
  ASSERT_TRUE(p.shown);
  EXPECT_NEAR(p.angle, 270.0f, 0.01f);
}

}  // namespace
