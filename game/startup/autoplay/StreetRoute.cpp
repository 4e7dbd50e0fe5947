#include "game/startup/autoplay/StreetRoute.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/data/GameLayers.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "game/vehicles/traffic/TrafficGrid.h"

namespace gorsan {

using namespace engine;

namespace {
constexpr float kEye = 1.5f;
constexpr int kWalls = Layers::Bit(Layers::Default) | Layers::Bit(GameLayers::Buildings);
// The first crossing on the shortest way along the streets, for when no street point in sight
// brings him nearer (the goal stands behind the block across his street, so the way starts by
// going further off): from the crossings he sees, along the streets between crossings, to a
// crossing the goal is seen from or down the goal's street level with it. aGoal when there is
// no such way.
Vector3 ByTheGrid(const TrafficGrid& g, Vector3 aFrom, Vector3 aGoal, const Vector3* aFailed) {
  const int n = g.streets;
  const int count = n * n;
  const float reach = 2.0f * g.pitch;
  std::vector<float> way(size_t(count), Mathf::Infinity), toGoal(size_t(count), Mathf::Infinity);
  // The crossing each way starts at; kHere where he stands at one already.
  constexpr int kHere = -2;
  std::vector<int> first(size_t(count), -1);
  std::vector<bool> done(size_t(count), false);
  const float ground = std::min(aFrom.y, aGoal.y);
  auto at = [&](int k) { return Vector3(g.Street(k / n), ground, g.Street(k % n)); };
  const int gx = g.NearestStreet(aGoal.x), gz = g.NearestStreet(aGoal.z);
  const Vector3 onX(g.Street(gx), aGoal.y, aGoal.z), onZ(aGoal.x, aGoal.y, g.Street(gz));
  const bool seesX = !BlockedBetween(onX, aGoal), seesZ = !BlockedBetween(onZ, aGoal);
  for (int k = 0; k < count; ++k) {
    const Vector3 c = at(k);
    const size_t u = size_t(k);
    if (Vec3::Distance(c, aGoal) < reach && !BlockedBetween(c, aGoal)) toGoal[u] = Vec3::Distance(c, aGoal);
    if (seesX && k / n == gx) toGoal[u] = std::min(toGoal[u], std::fabs(c.z - onX.z) + Vec3::Distance(onX, aGoal));
    if (seesZ && k % n == gz) toGoal[u] = std::min(toGoal[u], std::fabs(c.x - onZ.x) + Vec3::Distance(onZ, aGoal));
    const float d = Vec3::Distance(aFrom, c);
    if (d >= reach || (aFailed && Vec3::Distance(c, *aFailed) < 2.0f) || BlockedBetween(aFrom, c)) continue;
    way[u] = d;
    first[u] = d < 4.0f ? kHere : k;
  }
  // The grid is small: a plain search for the nearest open crossing each round.
  float best = Mathf::Infinity;
  int bestFirst = -1;
  for (;;) {
    int k = -1;
    for (int i = 0; i < count; ++i)
      if (!done[size_t(i)] && way[size_t(i)] < Mathf::Infinity && (k < 0 || way[size_t(i)] < way[size_t(k)])) k = i;
    if (k < 0) break;
    const size_t u = size_t(k);
    done[u] = true;
    if (first[u] != kHere && way[u] + toGoal[u] < best) {
      best = way[u] + toGoal[u];
      bestFirst = first[u];
    }
    const int i = k / n, j = k % n;
    const int next[4][2] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
    for (const auto& m : next) {
      if (!g.InGrid(m[0]) || !g.InGrid(m[1])) continue;
      const int q = m[0] * n + m[1];
      if (way[u] + g.pitch >= way[size_t(q)]) continue;
      way[size_t(q)] = way[u] + g.pitch;
      first[size_t(q)] = first[u] == kHere ? q : first[u];
    }
  }
  return bestFirst >= 0 ? at(bestFirst) : aGoal;
}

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
    // On the ground: asked on the jetpack, a point at his height would hang in the air.
    const Vector3 p(x, std::min(aFrom.y, aGoal.y), z);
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
  return best == aGoal ? ByTheGrid(grid, aFrom, aGoal, aFailed) : best;
}

}  // namespace gorsan
