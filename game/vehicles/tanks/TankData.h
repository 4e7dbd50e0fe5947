#pragma once
// The tanks' records: the weapon record from "TankSettings" and the drive record from
// "CarSettings", both under the vehicle's typeSetting.
#include <string>

#include "game/data/DataRecord.h"
#include "game/vehicles/GunSettings.h"
#include "game/vehicles/cars/DriveData.h"

namespace gorsan {

struct TankData : GunMount {
  engine::Ref<engine::AudioSource> drivingSound;
};

// Twin cannon barrels (muzzles 1 and 2) and twin grenade launchers (muzzles 3 and 4).
struct MammothTankData : GunMount {
  engine::Ref<engine::GameObject> launcher;
  engine::Ref<engine::GameObject> muzzleFlash2;
  engine::Ref<engine::GameObject> muzzleFlash3;
  engine::Ref<engine::GameObject> muzzleFlash4;
  engine::Ref<engine::AudioSource> drivingSound;
  float rof2 = 0.0f;
  float currentRof2 = 0.0f;
  std::string projectile2;
  std::string muzzleFlashImage2;
  std::string sound2;

  GORSAN_MORE_FIELDS(GunSettings, rof2, projectile2, muzzleFlashImage2, sound2)
};

// The car's drive record without its drift and angular drag: tracks always grip.
struct TankCarData : DriveData {
  std::string sound;

  GORSAN_MORE_FIELDS(DriveData, sound)
};
using MammothTankCarData = TankCarData;

}  // namespace gorsan
