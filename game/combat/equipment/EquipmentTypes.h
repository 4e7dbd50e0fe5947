#pragma once
// The names of the explosives, gadgets and powers the hero can hold.
#include "game/data/DataRecord.h"

namespace gorsan {

enum class EXPLOSIVES { Grenade = 0 };
GORSAN_ENUM_NAMES(EXPLOSIVES, Grenade)

enum class GADGETS { TimeFreeze = 0, Pigeon = 1, Magnet = 2, CashForKills = 3, RapidFire = 4 };
GORSAN_ENUM_NAMES(GADGETS, TimeFreeze, Pigeon, Magnet, CashForKills, RapidFire)

enum class POWERS { None = 0, FastMo = 1, SlowMo = 2, SuperJump = 3 };
GORSAN_ENUM_NAMES(POWERS, None, FastMo, SlowMo, SuperJump)

}  // namespace gorsan
