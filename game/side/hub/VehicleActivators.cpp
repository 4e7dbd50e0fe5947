/*
 * Turns a key press beside a vehicle into a driven state and applies it to the vehicle's camera,
 * controls and passenger. The flags live in the CityManager, and each activator works on the one
 * its index selects. Drive holds the steps common to cars and boats, and the two Update methods
 * then switch the controls of their own kind.
 */
#include "game/side/hub/VehicleActivators.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/side/hub/Boat.h"
#include "game/side/hub/CityManager.h"
#include "game/side/hub/HubCar.h"

namespace gorsan {

using namespace engine;

namespace {

void Show(GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}

template <class B>
void Enable(GameObject* go, bool on) {
  if (auto* b = go->GetComponent<B>(); b && b->enabled() != on) b->set_enabled(on);
}

// The steps every vehicle takes: range, the G toggle, the camera, riding along.
bool Drive(Behaviour& self, bool& flag, bool inside, float range, int layer, bool& inRange, GameObject* cam,
           GameObject* player, Transform* exitPoint) {
  // A zero layer means never in range, so the vehicle cannot be entered.
  inRange = layer && Physics::CheckSphere(self.transform()->position(), range, layer);
  const bool was = flag;
  if (Input::GetKeyDown(KeyCode::G) && inRange) flag = true;
  // This test comes second so that leaving wins: a driver who is also in range would otherwise set
  // the flag again with the same press.
  if (Input::GetKeyDown(KeyCode::G) && inside) flag = false;
  if (flag != was) Debug::Log("[" + self.gameObject()->name + (flag ? "] Driven" : "] Left"));
  Show(cam, flag);
  // The player is carried along at the exit point while driving, so on getting out he already
  // stands there.
  if (flag && player && exitPoint) player->transform()->SetPositionAndRotation(exitPoint->position(), exitPoint->rotation());
  return flag;
}

}  // namespace

void VehicleActivator::Start() {
  if (!manager) manager = CityManager::Find();
}

void VehicleActivator::Update() {
  // An index outside the array returns before the reference below is taken.
  if (!manager || carIndex < 0 || carIndex >= CityManager::kCars) return;
  bool& flag = manager->inCar[size_t(carIndex)];
  const bool driving =
      Drive(*this, flag, manager->insideCar, playerRange, playerLayer, inPlayerRange, carCam, player, exitPoint);
  // Switching the controller off runs its OnDisable, which zeroes the speed.
  Enable<HubCarController>(gameObject(), driving);
  Enable<HubCarKeyboardDriver>(gameObject(), driving);
  Show(policeLights, driving);
}

void VehicleActivator::OnCloned(const CloneMap& map) {
  // These three belong to the vehicle, so a copy needs its own. The player and manager are left as
  // they were.
  exitPoint = map.Find(exitPoint);
  carCam = map.Find(carCam);
  policeLights = map.Find(policeLights);
}

void BoatActivator::Start() {
  if (!manager) manager = CityManager::Find();
}

void BoatActivator::Update() {
  if (!manager || boatIndex < 0 || boatIndex >= CityManager::kBoats) return;
  bool& flag = manager->inBoat[size_t(boatIndex)];
  const bool driving =
      Drive(*this, flag, manager->insideBoat, playerRange, playerLayer, inPlayerRange, boatCam, player, exitPoint);
  // The Boat component stays enabled and loses only its control flag, unlike the car's controller.
  if (Boat* boat = gameObject()->GetComponent<Boat>()) boat->canControl = driving;
}

void BoatActivator::OnCloned(const CloneMap& map) {
  exitPoint = map.Find(exitPoint);
  boatCam = map.Find(boatCam);
}

}  // namespace gorsan
