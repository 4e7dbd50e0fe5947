#pragma once
// A world with physics, the game's data and content, and the managers set up as a mission sets
// them up, with a flat floor; cars are made from the real "Vehicles" records.
#include <memory>
#include <string>

#include "game/vehicles/Vehicle.h"
#include "game/vehicles/cars/Car.h"
#include "tests/support/GameWorld.h"

namespace vehicles_test {

class VehicleFixture : public gorsan_test::GameWorldFixture {
 protected:
  VehicleFixture();
  ~VehicleFixture() override;

  // A floor of 400 m square whose top is at y = 0.
  engine::GameObject* Floor();
  // A vehicle of a "Vehicles" type at a point, facing +z, switched on.
  gorsan::Vehicle* AddVehicle(const std::string& aType, engine::Vector3 aAt = {0.0f, 0.05f, 0.0f},
                              gorsan::VEHICLE_CONTROLLER aController = gorsan::VEHICLE_CONTROLLER::Empty);
  gorsan::Car* AddCar(const std::string& aType = "TrafficSedan", engine::Vector3 aAt = {0.0f, 0.05f, 0.0f}) {
    return dynamic_cast<gorsan::Car*>(AddVehicle(aType, aAt));
  }
  // A stand-in driver object, like the hero, that the vehicle hides and shows again.
  engine::GameObject* Driver();
  // An entry added to (or replacing one in) a shared dictionary, from its data text.
  void SetSharedEntry(const std::string& aDictionary, const std::string& aName, const std::string& aEntryText);

};

}  // namespace vehicles_test
