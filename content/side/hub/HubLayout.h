#pragma once
// The hub's layers and its town plan, shared by the builders of its parts.
namespace content::side::hub {

inline constexpr int kCarLayer = 20;
inline constexpr int kDoorLayer = 21;
inline constexpr int kCabinetLayer = 22;
inline constexpr int kBoatLayer = 23;
inline constexpr int kGarageLayer = 24;

// The ring road runs round the square at this half-size, this wide.
inline constexpr float kRing = 30.0f;
inline constexpr float kRoadWidth = 10.0f;
// The quay edge; the harbour water lies beyond it (towards -z).
inline constexpr float kQuayZ = -42.0f;
inline constexpr float kWaterTop = -0.6f;

}  // namespace content::side::hub
