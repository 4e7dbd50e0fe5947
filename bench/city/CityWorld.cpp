/*
 * Builds a world with the city, its camera and physics, and takes it down again. The constructor
 * works in dependency order: fresh process state, engine modules, data, city content, then the
 * camera and ambient style.
 */
#include "engine/world/WorldSetup.h"
#include "game/startup/ProcessState.h"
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
  // The final 0 keeps a video driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  gorsan::ResetProcessState();
  world = std::make_unique<World>();
  WorldSetup setup;
  setup.physics = setup.render = true;
  setup.renderConfig.width = width;
  setup.renderConfig.height = height;
  setup.renderConfig.headless = true;
  setup.renderConfig.vsync = false;
  // The render module is set up either way, so callers can read renderer stats even with the Null
  // backend.
  setup.renderConfig.backend = render ? RenderBackend::OpenGL : RenderBackend::Null;
  WorldModules modules = SetUpWorld(*world, setup);
  physics = modules.physics;
  renderer = modules.render;
  LoadData();
  content::RegisterCameraContent();
  content::BuildCity(*world);
  CameraManager::Initialize();
  CameraManager::AddCamera();
  AmbientManager::SetAmbientStyle("Level1");
}

CityWorld::~CityWorld() {
  // Destroyed explicitly, because as a member the world would otherwise outlive the reset below.
  world.reset();
  gorsan::ResetProcessState();
}

}  // namespace city_bench
