#include "game/startup/autoplay/StreetRoute.h"

#include "game/data/GameLayers.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "game/vehicles/traffic/TrafficGrid.h"

namespace gorsan {

using namespace engine;

namespace {
constexpr float kEye = 1.5f;
constexpr int kWalls = Layers::Bit(Layers::Default) | Layers::Bit(GameLayers::Buildings);
}  // namespace

bool BlockedBetween(Vector3 aFrom, Vector3 aTo) {
  const Vector3 from = aFrom + Vector3(0.0f, kEye, 0.0f);
  const Vector3 to = aTo + Vector3(0.0f, kEye, 0.0f);
  const float length = Vec3::Distance(from, to);
  if (length < 0.5f) return false;
  return Physics::Raycast(from, (to - from) / length, length, kWalls, QueryTriggerInteraction::Ignore);
}

Vector3 NextStreetPoint(Vector3 aFrom, Vector3 aGoal, bool aBlocked, const Vector3* aFailed) {
  const TrafficGrid& grid = TrafficGrid::Current();
  if (!grid.valid || (!aBlocked && !BlockedBetween(aFrom, aGoal))) return aGoal;
  // Candidates: the crossings round him and the points of his own streets level with the
  // goal's streets; the one in sight that makes the way shortest.
  const int xi = grid.NearestStreet(aFrom.x), zi = grid.NearestStreet(aFrom.z);
  const int gx = grid.NearestStreet(aGoal.x), gz = grid.NearestStreet(aGoal.z);
  const float here = Vec3::Distance(aFrom, aGoal);
  Vector3 best = aGoal;
  float bestWay = Mathf::Infinity;
  auto consider = [&](float x, float z) {
    const Vector3 p(x, aFrom.y, z);
    const float step = Vec3::Distance(aFrom, p);
    const float left = Vec3::Distance(p, aGoal);
    // Only points that bring him nearer: back and forth between two crossings gets nowhere.
    if (step < 4.0f || left >= here - 1.0f) return;
    if (aFailed && Vec3::Distance(p, *aFailed) < 2.0f) return;
    const float way = step + left;
    if (way >= bestWay || BlockedBetween(aFrom, p)) return;
    bestWay = way;
    best = p;
  };
  for (int i = xi - 1; i <= xi + 1; ++i)
    for (int j = zi - 1; j <= zi + 1; ++j)
      if (grid.InGrid(i) && grid.InGrid(j)) consider(grid.Street(i), grid.Street(j));
  consider(grid.Street(xi), grid.Street(gz));
  consider(grid.Street(gx), grid.Street(zi));
  consider(grid.Street(xi), aGoal.z);
  consider(aGoal.x, grid.Street(zi));
  return best;
}

}  // namespace gorsan
