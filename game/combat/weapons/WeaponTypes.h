#pragma once
// The hero's weapons by name: the class name, the data key and the animator flag.
#include "game/data/DataRecord.h"

namespace gorsan {

enum class WEAPONS { DesertEagle = 0, Magnum = 1, Remington = 2, AK47 = 3, Rpg = 4 };
GORSAN_ENUM_NAMES(WEAPONS, DesertEagle, Magnum, Remington, AK47, Rpg)

}  // namespace gorsan
