/*
 * Measures from an asking object to the player's body, or to the vehicle he sits in. Without a
 * hero or an asking object the default record comes back.
 */
#include "game/characters/EnemyLinks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Gorsan.h"
#include "game/startup/Scripts.h"

namespace gorsan {

using namespace engine;

TargetData EnemyLinks::HeroTarget(GameObject* anObject) {
  TargetData data;
  Gorsan* hero = Scripts::gorsan.get();
  if (!hero || !anObject) return data;
  GameObject* body = hero->gameObject();
  if (hero->vehicleData.isInVehicle && hero->vehicleData.vehicle) body = hero->vehicleData.vehicle.get();
  const Vector3 at = body->transform()->position();
  const Vector3 from = anObject->transform()->position();
  data.target = true;
  data.gameObject = body;
  data.position = at;
  data.distance = Vec3::Distance(at, from);
  // Height is left out here: from (0, 5, 0) to (3, 1, 0) the distance is 5, the level distance 3
  // and the offset 4, positive when the asker is higher.
  data.distanceLeveled = Vec3::Distance(Vector3(at.x, from.y, at.z), from);
  data.verticalOffset = from.y - at.y;
  return data;
}

}  // namespace gorsan
