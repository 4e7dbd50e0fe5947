#pragma once
// Puts AI traffic on the street grid: spread over the lanes near a point, facing along them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace gorsan {

struct TrafficPlacement {
  std::string type;
  engine::Vector3 position{0.0f};
  engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class Traffic {
 public:
  // The "Traffic" vehicle types, commonest first in the mix.
  static const std::vector<std::string>& Types();
  // Up to `count` free lane spots within `radius` of `around`, the same for the same seed.
  static std::vector<TrafficPlacement> Place(int count, uint32_t seed, engine::Vector3 around, float radius);
  // Creates AI cars at those spots and starts them; returns how many were made.
  static int AddTraffic(int count, uint32_t seed, engine::Vector3 around, float radius);
  // Fills an empty group with car templates at lane spots (they are adopted like placed cars).
  static int FillGroup(engine::GameObject* aGroup, int count, uint32_t seed, engine::Vector3 around, float radius);
  // A mission's placed vehicles: its units (AI when asked), its traffic (filled when empty, and
  // driving on the grid), the player's parked units (no controller, no map icon).
  static void RegisterMissionVehicles(engine::GameObject* aHolder, bool aAIControllers);
  // How much traffic a mission's "Traffic" group gets, spread this far around the hero's spawn.
  static constexpr int MissionTrafficCars = 24;
  static constexpr float MissionTrafficRadius = 220.0f;
};

}  // namespace gorsan
