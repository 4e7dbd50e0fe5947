/*
 * Mirrors the game camera's viewport, field of view and rotation onto the sky camera in each
 * LateUpdate, holding its position fixed.
 */
#include "game/camera/SkyboxCameraScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"

namespace gorsan {

using namespace engine;

void SkyboxCameraScript::GetCamera() {
  skyboxCamera = gameObject()->GetComponent<Camera>();
  GameObject* active = CameraManager::activeCamera.get();
  parentCamera = active ? active->GetComponent<Camera>() : nullptr;
}

void SkyboxCameraScript::Start() { GetCamera(); }

void SkyboxCameraScript::LateUpdate() {
  // Start may run before there is an active camera, so binding is tried again here; a camera
  // already bound is kept until GetCamera is called again.
  if (!parentCamera) GetCamera();
  Camera* sky = skyboxCamera.get();
  Camera* game = parentCamera.get();
  if (!sky || !game) return;
  sky->rect = game->rect;
  sky->fieldOfView = game->fieldOfView;
  transform()->SetPositionAndRotation({0.0f, verticalOffset, 0.0f}, game->transform()->rotation());
}

}  // namespace gorsan
