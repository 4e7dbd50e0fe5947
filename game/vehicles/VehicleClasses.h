#pragma once
// Vehicle components and vehicle controllers by class name: "Car", "CarUserController",
// "EmptyVehicleController". Each adds its component to an object.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {
class GameObject;
}

namespace gorsan {

class Vehicle;
class VehicleInputController;

class VehicleClasses {
 public:
  using VehicleFactory = std::function<Vehicle*(engine::GameObject*)>;
  using ControllerFactory = std::function<VehicleInputController*(engine::GameObject*)>;

  template <class T>
  static void RegisterVehicle(const std::string& name) {
    AddVehicleClass(name, [](engine::GameObject* go) -> Vehicle* { return go->template AddComponent<T>(); });
  }
  template <class T>
  static void RegisterController(const std::string& name) {
    AddControllerClass(name, [](engine::GameObject* go) -> VehicleInputController* { return go->template AddComponent<T>(); });
  }
  static void AddVehicleClass(const std::string& name, VehicleFactory factory);
  static void AddControllerClass(const std::string& name, ControllerFactory factory);
  // Null when no class has that name.
  static const VehicleFactory* FindVehicle(std::string_view name);
  static const ControllerFactory* FindController(std::string_view name);
};

// Registers every vehicle and controller class of the game (once).
void RegisterVehicleTypes();

}  // namespace gorsan
