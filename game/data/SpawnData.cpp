/*
 * Builds placements from scene objects; without a holder or marker the default position and
 * rotation remain.
 */
#include "game/data/SpawnData.h"

namespace gorsan {

using namespace engine;

// Takes no rotation, even from a turned holder.
SpawnData::SpawnData(GameObject* holder) : gameObject(holder) {
  if (holder) position = holder->transform()->position();
}

SpawnData SpawnData::AtMarker(GameObject* parent, const GameObject* marker) {
  SpawnData data;
  data.gameObject = parent;
  if (marker) {
    data.position = marker->transform()->position();
    data.rotation = marker->transform()->rotation();
  }
  return data;
}

}  // namespace gorsan
