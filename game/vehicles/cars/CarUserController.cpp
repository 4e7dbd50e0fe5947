/*
 * Copies the player's input into the controller's axes and flags on each update, and ties the
 * car's sound and the mobile joystick layout to the controller's lifetime. Initialize looks for
 * the Car behind the vehicle and gives it a CarSound, and Destroy takes the sound away again
 * before the base class finishes up.
 */
#include "game/vehicles/cars/CarUserController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/vehicles/VehicleLinks.h"
#include "game/vehicles/cars/Car.h"
#include "game/vehicles/cars/CarSound.h"

namespace gorsan {

using namespace engine;

void CarUserController::Initialize() {
  // A vehicle that is not a Car leaves car null: no sound is added and "Use" has nothing to leave.
  car = dynamic_cast<Car*>(vehicle.get());
  if (Car* c = car.get()) {
    auto* sound = gameObject()->AddComponent<CarSound>();
    sound->Initialize(c, this);
    // Destroy finds the sound through carData, so the reference must be stored there.
    c->carData.sound = sound;
  }
  if (GameData::mobile && VehicleLinks::joystickSet) VehicleLinks::joystickSet("Car");
}

void CarUserController::Reset() {
  verAxis = horAxis = 0.0f;
  verAxisAsBool = horAxisAsBool = drift = use = false;
}

void CarUserController::UserInput() {
  // While paused, the axes and flags keep their last values instead of falling to zero.
  if (Data::pause) return;
  horAxis = Input::GetAxis("Horizontal");
  verAxis = Input::GetAxis("Vertical");
  // Keys and sticks count as held while pushed; the touch rig reports its own buttons.
  horAxisAsBool = VirtualInput::GetButton("Horizontal") || std::fabs(horAxis) > 0.1f;
  verAxisAsBool = VirtualInput::GetButton("Vertical") || std::fabs(verAxis) > 0.1f;
  drift = Input::GetButton("Jump");
  // The press that got the hero in is still down this frame.
  use = Input::GetButtonDown("Use") && (!car || car->EnterFrame() != Time::frameCount);
  if (use)
    if (Car* c = car.get()) c->ExitVehicle();
}

void CarUserController::Destroy() {
  if (GameData::mobile && VehicleLinks::joystickSet) VehicleLinks::joystickSet("Normal");
  if (Car* c = car.get())
    if (CarSound* sound = c->carData.sound.get()) {
      sound->Destroy();
      c->carData.sound.reset();
    }
  VehicleInputController::Destroy();
}

}  // namespace gorsan
