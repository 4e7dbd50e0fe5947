/*
 * Answers where the player is for whoever asks, with both overloads ending in the one that takes a
 * point. Without a hero, or for a null object, the TargetData comes back with its defaults.
 */
#include "game/missions/TargetManager.h"

#include "game/characters/Gorsan.h"
#include "game/data/Scripts.h"

namespace gorsan {

using namespace engine;

namespace {
GameObject* PlayerBody() {
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero) return nullptr;
  if (hero->vehicleData.isInVehicle)
    if (GameObject* vehicle = hero->vehicleData.vehicle.get()) return vehicle;
  return hero->gameObject();
}
}  // namespace

TargetData TargetManager::GetTargetData(const Vector3& aPosition) {
  TargetData data;
  GameObject* body = PlayerBody();
  if (!body) return data;
  data.target = true;
  data.gameObject = body;
  data.position = body->transform()->position();
  data.distance = glm::length(data.position - aPosition);
  // Puts the body at the asker's height: 3 across and 4 up is a distance of 5, but 3 leveled.
  data.distanceLeveled = glm::length(Vector3(data.position.x, aPosition.y, data.position.z) - aPosition);
  // Positive when the asker is above the body.
  data.verticalOffset = aPosition.y - data.position.y;
  return data;
}

TargetData TargetManager::GetTargetData(const GameObject* anObject) {
  if (!anObject) return {};
  return GetTargetData(anObject->transform()->position());
}

}  // namespace gorsan
