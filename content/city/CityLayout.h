#pragma once
// The street grid: 7 x 7 streets 60 m apart, 6 x 6 blocks between them. Everything else in the
// city (props, anchors, the camera test route) is placed from these numbers.
#include "engine/math/Math.h"

namespace content::city {

constexpr int kStreets = 7;
constexpr int kBlocks = kStreets - 1;
constexpr float kPitch = 60.0f;
constexpr float kFirstStreet = -180.0f;
constexpr float kRoadHalfWidth = 6.0f;     // 12 m of asphalt
constexpr float kPavementWidth = 3.0f;
constexpr float kKerbHeight = 0.15f;
constexpr float kHarbourEdge = 200.0f;     // quay edge; water north of it
constexpr float kWaterLevel = -1.2f;

constexpr float StreetLine(int i) { return kFirstStreet + kPitch * float(i); }
constexpr float BlockCentre(int i) { return StreetLine(i) + kPitch * 0.5f; }
// The raised block (pavement ring and lots) spans this half size around the block centre.
constexpr float kBlockHalf = kPitch * 0.5f - kRoadHalfWidth;
constexpr float kLotHalf = kBlockHalf - kPavementWidth;

enum class Zone { Downtown, Midtown, Residential, Harbour, Park };

Zone BlockZone(int bx, int bz);

}  // namespace content::city
