/*
 * Throws a transform about at random around a stored rest position while shake is above zero, then
 * puts it back.
 */
#include "game/side/shooter/CamShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace gorsan {

using namespace engine;

void CamShake::Awake() {
  if (!camTransform) camTransform = transform();
}

void CamShake::OnEnable() { originalPos_ = camTransform ? camTransform->localPosition() : transform()->localPosition(); }

void CamShake::Update() {
  if (!camTransform) return;
  if (shake > 0.0f) {
    // Offsets start from the rest position, so jolts don't add up into a drift.
    camTransform->set_localPosition(originalPos_ + Random::insideUnitSphere() * shakeAmount);
    // A shake of 1 at a decreaseFactor of 3 lasts about a third of a second.
    shake -= Time::deltaTime * decreaseFactor;
  } else {
    shake = 0.0f;
    camTransform->set_localPosition(originalPos_);
  }
}

void CamShake::OnCloned(const CloneMap& map) { camTransform = map.Find(camTransform); }

}  // namespace gorsan
