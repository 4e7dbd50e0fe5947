#pragma once
// Vehicle kinds and who drives them. The text of a controller kind builds controller class names
// ("CarUserController"), so the value names are data.
#include "game/data/DataRecord.h"

namespace gorsan {
// `Unkown` is spelled as the data spells it.
enum class VEHICLE_TYPES { Unkown = 0, Helicopter = 1, Plane = 2, Turret = 3, Tank = 4, Car = 5 };
enum class VEHICLE_CONTROLLER { Empty = 0, User = 1, AI = 2 };

GORSAN_ENUM_NAMES(VEHICLE_TYPES, Unkown, Helicopter, Plane, Turret, Tank, Car)
GORSAN_ENUM_NAMES(VEHICLE_CONTROLLER, Empty, User, AI)
}  // namespace gorsan
