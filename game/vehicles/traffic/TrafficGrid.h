#pragma once
// The street grid traffic drives on: evenly spaced streets along X and Z, one lane each way
// (traffic keeps right), and traffic lights at the crossings that switch between the two axes.
// The level describes its grid; without one, AI cars only cruise and keep their distance.
#include <cstdint>

#include "engine/math/Math.h"

namespace gorsan {

struct TrafficGrid {
  bool valid = false;
  int streets = 0;           // per axis
  float firstStreet = 0.0f;  // coordinate of street 0 (on both axes)
  float pitch = 60.0f;
  float laneOffset = 2.5f;   // lane centre to the right of the street's centre line
  float stopDistance = 9.5f; // stop line before a crossing's centre
  float lightCycle = 18.0f;  // seconds: green one way, clearance, green the other, clearance
  bool lights = true;

  float Street(int i) const { return firstStreet + pitch * float(i); }
  // Index of the street nearest to a coordinate, clamped to the grid.
  int NearestStreet(float coordinate) const;
  bool InGrid(int i) const { return i >= 0 && i < streets; }
  // Whether traffic moving along X (alongX) or along Z may cross at crossing (i, j) at `time`.
  bool IsGreen(int i, int j, bool alongX, float time) const;

  // The level's grid.
  static TrafficGrid& Current();
  static void Set(const TrafficGrid& aGrid) { Current() = aGrid; }
  static void Reset() { Current() = TrafficGrid(); }
};

// Headings on the grid, clockwise seen from above: +Z, +X, -Z, -X.
namespace TrafficHeading {
engine::Vector3 Direction(int heading);
// The heading nearest to a direction.
int FromDirection(engine::Vector3 direction);
inline int Right(int heading) { return (heading + 1) & 3; }
inline int Left(int heading) { return (heading + 3) & 3; }
inline bool AlongX(int heading) { return (heading & 1) != 0; }
}  // namespace TrafficHeading

}  // namespace gorsan
