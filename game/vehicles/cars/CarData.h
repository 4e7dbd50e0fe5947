#pragma once
// A car's tuning: the shared drive record with the car's drift and angular drag.
#include <string>

#include "engine/core/Object.h"
#include "game/data/DataRecord.h"
#include "game/vehicles/cars/DriveData.h"

namespace gorsan {

class CarSound;

struct CarData : DriveData {
  float angularDrag = 0.0f;
  float driftGrip = 0.0f;
  engine::Ref<CarSound> sound;

  GORSAN_MORE_FIELDS(DriveData, angularDrag, driftGrip)
};

}  // namespace gorsan
