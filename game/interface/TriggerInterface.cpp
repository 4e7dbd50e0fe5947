/*
 * Passes triggerName to the interface controller when the hero enters the volume, then switches
 * its own object off so that it does not fire again.
 */
#include "game/interface/TriggerInterface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/characters/Gorsan.h"
#include "game/interface/InterfaceScript.h"
#include "game/data/Scripts.h"

namespace gorsan {

namespace {
// On foot the hero's own body counts; in a vehicle any collider of that vehicle.
bool IsHero(engine::GameObject* go) {
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero || !go) return false;
  // While he drives, the hero's own body no longer counts; a collider on any child of the vehicle
  // does, through IsChildOf.
  if (!hero->vehicleData.isInVehicle) return go == hero->gameObject();
  engine::GameObject* vehicle = hero->vehicleData.vehicle.get();
  return vehicle && (go == vehicle || go->transform()->IsChildOf(vehicle->transform()));
}
}  // namespace

void TriggerInterface::Start() {
  if (triggerName.empty()) triggerName = gameObject()->name;
}

void TriggerInterface::OnTriggerEnter(engine::Collider* other) {
  if (!other || !IsHero(other->gameObject())) return;
  engine::Debug::Log("[TriggerInterface] CinematicTrigger activated: " + gameObject()->name);
  if (InterfaceScript* ui = Scripts::interfaceScript.get()) ui->Trigger(triggerName);
  // This happens even when no interface controller was there to receive the name.
  gameObject()->SetActive(false);
}

}  // namespace gorsan
