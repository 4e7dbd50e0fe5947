#include "game/vehicles/traffic/TrafficGrid.h"

#include <algorithm>
#include <cmath>

namespace gorsan {

using namespace engine;

int TrafficGrid::NearestStreet(float coordinate) const {
  if (streets <= 0 || pitch <= 0.0f) return 0;
  return std::clamp(int(std::lround((coordinate - firstStreet) / pitch)), 0, streets - 1);
}

bool TrafficGrid::IsGreen(int i, int j, bool alongX, float time) const {
  if (!lights || lightCycle <= 0.0f) return true;
  // Neighbouring crossings are out of step, so the city does not stop all at once.
  const float offset = float((i * 7 + j * 3) % 6) * lightCycle / 6.0f;
  const float phase = std::fmod(time + offset, lightCycle) / lightCycle;
  // 0-0.42 green along X, 0.5-0.92 green along Z, the rest red both ways.
  return alongX ? phase < 0.42f : (phase >= 0.5f && phase < 0.92f);
}

TrafficGrid& TrafficGrid::Current() {
  static TrafficGrid grid;
  return grid;
}

namespace TrafficHeading {
Vector3 Direction(int heading) {
  switch (heading & 3) {
    case 0: return {0.0f, 0.0f, 1.0f};
    case 1: return {1.0f, 0.0f, 0.0f};
    case 2: return {0.0f, 0.0f, -1.0f};
    default: return {-1.0f, 0.0f, 0.0f};
  }
}

int FromDirection(Vector3 d) {
  if (std::fabs(d.x) > std::fabs(d.z)) return d.x > 0.0f ? 1 : 3;
  return d.z >= 0.0f ? 0 : 2;
}
}  // namespace TrafficHeading

}  // namespace gorsan
