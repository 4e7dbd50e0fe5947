#pragma once
// What the equipment reads and sets in subsystems that are built later (the mission clock, the
// pick-up magnet). Plain hooks, filled in game/startup/SubsystemWiring.cpp; unset hooks are
// skipped.
#include <functional>

namespace gorsan {

struct EquipmentLinks {
  // The running mission's `time` (seconds), recorded when a gadget is gained.
  static inline std::function<int()> missionTime;
  // PickUpManager.pickUpMagnetActive = value.
  static inline std::function<void(bool)> setPickUpMagnet;
  // Until the pick-ups exist the magnet state is kept here too.
  static inline bool pickUpMagnetActive = false;

  static void Reset() {
    missionTime = nullptr;
    setPickUpMagnet = nullptr;
    pickUpMagnetActive = false;
  }
};

}  // namespace gorsan
