#pragma once
// The way to a point the bot cannot walk to straight: along the city's streets, by the crossing
// he can see that brings him nearest. The bot has no path finding; the street grid is enough to
// round the blocks between him and what he wants.
#include "engine/math/Math.h"

namespace gorsan {

// Whether the city's buildings and walls stand between two points (eye height at both ends).
bool BlockedBetween(engine::Vector3 aFrom, engine::Vector3 aTo);

// Where to walk next on the way from aFrom to aGoal: aGoal itself when nothing is in the way,
// else a street point in sight of aFrom that shortens the way, else the first crossing of the
// shortest way round by the streets; aGoal when there is no grid.
// aBlocked: the way he took has failed (something low stopped him), whatever the line of sight
// says; the street point aFailed he was walking to (if any) is not offered again.
engine::Vector3 NextStreetPoint(engine::Vector3 aFrom, engine::Vector3 aGoal, bool aBlocked = false,
                                const engine::Vector3* aFailed = nullptr);

}  // namespace gorsan
