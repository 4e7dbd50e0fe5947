/*
 * Moves a camera's field of view between two ends; SetValue must find the camera first, as the
 * other steps return early without it.
 */
#include "game/interface/QTweenFOV.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace gorsan {

using namespace engine;

void QTweenFOV::SetValue() {
  Camera* cam = gameObject()->GetComponent<Camera>();
  hasCamera = cam != nullptr;
  if (!hasCamera) {
    // Logs once per tween, however often SetValue runs.
    if (!reported_)
      Debug::LogError(gameObject()->name +
                      " is missing a Camera, Tween requires Camera component to do it's job.");
    reported_ = true;
    return;
  }
  type = "Camera";
  value = cam->fieldOfView;
  SetEnds(from, to);
}

void QTweenFOV::ChangeValue(float f) {
  if (!hasCamera) return;
  value = Mathf::Lerp(startFOV, endFOV, f);
  ObjectType();
}

void QTweenFOV::ObjectType() {
  if (!hasCamera) return;
  // Looked up again, so a camera removed since SetValue is skipped.
  if (Camera* cam = gameObject()->GetComponent<Camera>()) cam->fieldOfView = value;
}

}  // namespace gorsan
