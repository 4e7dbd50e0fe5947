#include "bench/city/CityWorld.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "content/camera/CameraContent.h"
#include "content/city/City.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/camera/AmbientManager.h"
#include "game/camera/CameraManager.h"
#include "game/data/Data.h"
#include "game/data/GameDataTexts.h"

using namespace gorsan;

namespace city_bench {
using namespace engine;

namespace {
void LoadData() {
  Resources::SetDataFolder(GORSAN_DEFAULT_DATA_DIR);
  GameDataTexts::Load();
}
}  // namespace

CityWorld::CityWorld(bool render, int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Time::Reset();
  world = std::make_unique<World>();
  physics = std::make_unique<PhysicsModule>();
  world->AddModule(physics.get());
  RenderConfig cfg;
  cfg.width = width;
  cfg.height = height;
  cfg.headless = true;
  cfg.vsync = false;
  cfg.backend = render ? RenderBackend::OpenGL : RenderBackend::Null;
  renderer = std::make_unique<RenderModule>(*world, cfg);
  LoadData();
  content::RegisterCameraContent();
  content::BuildCity(*world);
  CameraManager::Initialize();
  CameraManager::AddCamera();
  AmbientManager::SetAmbientStyle("Level1");
}

CityWorld::~CityWorld() {
  CameraManager::Reset();
  world.reset();
  renderer.reset();
  physics.reset();
}

}  // namespace city_bench
