#pragma once
// The "Game" scene's city with its camera and physics, outside the full game start-up, for the
// city benchmark and the screenshot tour.
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"

namespace city_bench {

struct CityWorld {
  // `render`: an offscreen GL renderer of width x height, else none (headless).
  CityWorld(bool render, int width = 1280, int height = 720);
  ~CityWorld();
  void Frame(float dt = 1.0f / 60.0f) { world->RunFrame(dt); }

  std::unique_ptr<engine::World> world;  // owns its modules
  engine::PhysicsModule* physics = nullptr;
  engine::RenderModule* renderer = nullptr;
};

}  // namespace city_bench
