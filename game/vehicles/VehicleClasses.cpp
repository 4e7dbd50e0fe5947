#include "game/vehicles/VehicleClasses.h"

#include <map>

#include "game/data/TypeRegistry.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/cars/Car.h"
#include "game/vehicles/cars/CarAIController.h"
#include "game/vehicles/cars/CarUserController.h"

namespace gorsan {

namespace {
std::map<std::string, VehicleClasses::VehicleFactory, std::less<>>& Vehicles() {
  static std::map<std::string, VehicleClasses::VehicleFactory, std::less<>> table;
  return table;
}
std::map<std::string, VehicleClasses::ControllerFactory, std::less<>>& Controllers() {
  static std::map<std::string, VehicleClasses::ControllerFactory, std::less<>> table;
  return table;
}

// The game-wide table of names answers GetType for these classes too.
template <class T>
void NameInTypeRegistry(const std::string& name) {
  TypeRegistry::Table().insert_or_assign(
      name, TypeRegistry::Entry{name, typeid(engine::Component),
                                [] { return static_cast<void*>(static_cast<engine::Component*>(new T())); }});
}

template <class T>
void Vehicle_(const std::string& name) {
  VehicleClasses::RegisterVehicle<T>(name);
  NameInTypeRegistry<T>(name);
}
template <class T>
void Controller_(const std::string& name) {
  VehicleClasses::RegisterController<T>(name);
  NameInTypeRegistry<T>(name);
}
}  // namespace

void VehicleClasses::AddVehicleClass(const std::string& name, VehicleFactory factory) {
  Vehicles().insert_or_assign(name, std::move(factory));
}

void VehicleClasses::AddControllerClass(const std::string& name, ControllerFactory factory) {
  Controllers().insert_or_assign(name, std::move(factory));
}

const VehicleClasses::VehicleFactory* VehicleClasses::FindVehicle(std::string_view name) {
  auto it = Vehicles().find(name);
  return it == Vehicles().end() ? nullptr : &it->second;
}

const VehicleClasses::ControllerFactory* VehicleClasses::FindController(std::string_view name) {
  auto it = Controllers().find(name);
  return it == Controllers().end() ? nullptr : &it->second;
}

void RegisterVehicleTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Vehicle_<Car>("Car");
  Controller_<EmptyVehicleController>("EmptyVehicleController");
  Controller_<CarUserController>("CarUserController");
  Controller_<CarAIController>("CarAIController");
}

}  // namespace gorsan
