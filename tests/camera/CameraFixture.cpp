/*
 * Builds the world the camera tests run in: the constructor asks for physics, and AddGameCamera
 * loads the data, registers the camera content and lets CameraManager create one camera, in that
 * order. rig() then reads that camera from the manager's static state, so it is meant for use
 * after AddGameCamera.
 */
#include "tests/camera/CameraFixture.h"

#include "content/camera/CameraContent.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "game/camera/AmbientManager.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraScript.h"

using namespace gorsan;

namespace gorsan_test {
using namespace engine;

CameraFixture::CameraFixture() {
  engine::WorldSetup setup;
  setup.physics = true;
  AddModules(setup);
}

CameraFixture::~CameraFixture() = default;

void CameraFixture::AddGameCamera(const std::string& globalsEdit) {
  InitData(globalsEdit);
  content::RegisterCameraContent();
  CameraManager::Initialize();
  CameraManager::AddCamera();
}

CameraScript* CameraFixture::rig() const { return CameraManager::activeCameraScript.get(); }

// The size goes to the collider, and the transform's scale is left alone.
GameObject* CameraFixture::Box(const char* name, Vector3 centre, Vector3 size, int layer) {
  GameObject* go = world->CreateObject(name);
  go->layer = layer;
  go->transform()->set_position(centre);
  go->AddComponent<BoxCollider>()->set_size(size);
  return go;
}

}  // namespace gorsan_test
