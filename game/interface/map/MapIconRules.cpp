/*
 * Works out icon names, stacking heights and rim bearings from the arguments alone, with no shared
 * state, so each function can be called at any time.
 */
#include "game/interface/map/MapIconRules.h"

#include <cmath>

namespace gorsan {

namespace {
bool Has(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
}  // namespace

std::string MapIconName(const MapIconQuery& q) {
  const std::string_view type = q.type, target = q.missionTarget;
  // Tested before the target match, so unbought drinks stay off the map even when the mission
  // hunts them.
  if (Has(type, "BeverageMachine") || Has(type, "ColdOne"))
    if (!q.drinksBought) return {};
  // Four target words match whole groups by substring. With target "Traffic", a type
  // "TrafficLight" is excluded by the "Light" test.
  const bool isTarget = type == target || (target == "Enemy" && Has(type, "Enemy")) ||
                        (target == "Building" && Has(type, "Building")) ||
                        (target == "Traffic" && Has(type, "Traffic") && !Has(type, "Light")) ||
                        (target == "Unit" && q.isVehicle);
  if (isTarget) return "Target";
  if (Has(type, "Safe") && q.safesBought) return "Safe";
  return std::string(type);
}

float NextMapIconDepth(float depth) {
  depth += 1.0f;
  return depth >= 100.0f ? 1.0f : depth;
}

RimPointer RimPointerFor(engine::Vector3 item, engine::Vector3 target, engine::Vector3 forward,
                         engine::Vector3 right, float viewRadius) {
  RimPointer p;
  const float dx = item.x - target.x, dz = item.z - target.z;
  p.distance = std::sqrt(dx * dx + dz * dz);
  if (p.distance <= viewRadius) return p;
  p.shown = true;
  const float fLen = std::sqrt(forward.x * forward.x + forward.z * forward.z);
  if (fLen <= 0.0f) return p;
  float cosA = (dx * forward.x + dz * forward.z) / (p.distance * fLen);
  // Rounding can push the quotient just past 1 or -1, where acos returns NaN.
  cosA = cosA < -1.0f ? -1.0f : (cosA > 1.0f ? 1.0f : cosA);
  p.angle = std::acos(cosA) * 57.29578f;
  // acos covers only 0 to 180, so the sign along right picks the side: a thing due right gives 90,
  // one due left gives 360 - 90 = 270.
  if (dx * right.x + dz * right.z < 0.0f) p.angle = 360.0f - p.angle;
  return p;
}

}  // namespace gorsan
