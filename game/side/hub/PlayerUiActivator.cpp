/*
 * Polls the player's surroundings, publishes the results as flags, and shows hints for doors, car
 * doors and arcade cabinets. The nearest cabinet also hands its scene name to the CityManager
 * through levelForLoad, which is emptied when no cabinet is near. Trigger events separately keep
 * the manager's inArcadeShop flag.
 */
#include "game/side/hub/PlayerUiActivator.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/side/hub/CityManager.h"

namespace gorsan {

using namespace engine;

namespace {
void Show(GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

void PlayerUiActivator::Start() {
  if (!manager) manager = CityManager::Find();
}

bool PlayerUiActivator::InRange(float range, int mask) {
  if (!mask) return false;
  // The query leaves its colliders in found_, which the next call with a non-zero mask overwrites.
  return Physics::OverlapSphere(transform()->position(), range, found_, mask) > 0;
}

void PlayerUiActivator::Update() {
  inDoorRange = InRange(doorRange, doorLayer);
  inCarRange = InRange(carRange, carLayer);
  inBoatRange = InRange(boatRange, boatLayer);
  inCarDoorRange = InRange(carDoorRange, carDoorLayer);
  // This query has to stay last, because the loop below reads the cabinets from found_.
  inArcadeCabRange = InRange(arcadeCabRange, arcadeCabLayer);
  // The nearest cabinet decides what P starts.
  const ArcadeCabinet* nearest = nullptr;
  float best = 1e9f;
  if (inArcadeCabRange)
    for (Collider* c : found_)
      if (auto* cab = c->gameObject()->GetComponentInParent<ArcadeCabinet>()) {
        const float d = Vec3::Distance(cab->transform()->position(), transform()->position());
        // The strict comparison keeps the first cabinet on a tie, and several colliders of one
        // cabinet do no harm since they give the same distance.
        if (d < best) {
          best = d;
          nearest = cab;
        }
      }
  // The scene and title are written only when the nearest cabinet changes. On leaving, the old
  // title stays, as its hint is hidden below.
  if (nearest != cabinet_) {
    cabinet_ = nearest;
    if (manager) manager->levelForLoad = nearest ? nearest->scene : "";
    if (arcadeTitle && nearest) arcadeTitle->text = "Press P to play " + nearest->title;
  }
  Show(arcadeUiText, inArcadeCabRange);
  Show(doorUiText, inDoorRange);
  Show(carDoorUiText, inCarDoorRange);
}

void PlayerUiActivator::OnTriggerEnter(Collider* other) {
  if (manager && other->gameObject()->name == "CamChanger") {
    manager->inArcadeShop = true;
    Debug::Log("[PlayerUiActivator] In the arcade");
  }
}

void PlayerUiActivator::OnTriggerExit(Collider* other) {
  if (manager && other->gameObject()->name == "CamChanger") {
    manager->inArcadeShop = false;
    Debug::Log("[PlayerUiActivator] Out of the arcade");
  }
}

}  // namespace gorsan
