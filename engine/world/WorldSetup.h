#pragma once
// The one place that gives a world its engine modules, in the order they take their turn in a
// frame: input, physics, animation, interface, sound, drawing. The app, every fixture and every
// benchmark start their worlds here; a world owns its modules and frees them, last added first,
// once its objects are gone.
#include "engine/render/RenderModule.h"

namespace engine {

class World;
class InputModule;
class PhysicsModule;
class AnimationModule;
class UIModule;
class AudioModule;

struct WorldSetup {
  bool input = false;
  bool physics = false;
  bool animation = false;
  bool ui = false;
  bool audio = false;
  bool audioDevice = false;  // try a sound card (the null back end otherwise)
  bool render = false;
  RenderConfig renderConfig;  // its width and height are the screen's for input and interface too

  // Every module, as the game runs.
  static WorldSetup Game(const RenderConfig& aRender, bool aAudioDevice);
};

struct WorldModules {
  InputModule* input = nullptr;
  PhysicsModule* physics = nullptr;
  AnimationModule* animation = nullptr;
  UIModule* ui = nullptr;
  AudioModule* audio = nullptr;
  RenderModule* render = nullptr;
};

WorldModules SetUpWorld(World& aWorld, const WorldSetup& aSetup);

}  // namespace engine
