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
  physics = std::make_unique<PhysicsModule>();
  world->AddModule(physics.get());
  RenderSettings::Reset();
  AmbientManager::Reset();
  CameraManager::initialized = false;
  CameraManager::cameraList.clear();
  Application::isMobilePlatform = false;
  Application::isWebPlatform = false;
}

CameraFixture::~CameraFixture() {
  CameraManager::Reset();
  CameraManager::initialized = false;
  world->RemoveModule(physics.get());
  world.reset();
  physics.reset();
  AmbientManager::Reset();
  RenderSettings::Reset();
  Application::isMobilePlatform = false;
  Application::isWebPlatform = false;
}

void CameraFixture::AddGameCamera(const std::string& globalsEdit) {
  InitData(globalsEdit);
  content::RegisterCameraContent();
  CameraManager::Initialize();
  CameraManager::AddCamera();
}

CameraScript* CameraFixture::rig() const { return CameraManager::activeCameraScript.get(); }

GameObject* CameraFixture::Box(const char* name, Vector3 centre, Vector3 size, int layer) {
  GameObject* go = world->CreateObject(name);
  go->layer = layer;
  go->transform()->set_position(centre);
  go->AddComponent<BoxCollider>()->set_size(size);
  return go;
}

}  // namespace gorsan_test
