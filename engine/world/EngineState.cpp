/*
 * Runs the subsystems' own resets one after another and sets a few values directly, so nothing
 * from one run leaks into the next. A new process-wide static needs its reset added here.
 */
#include "engine/world/EngineState.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsStore.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteShapes.h"

namespace engine {

void ResetEngineState(uint64_t seed) {
  Time::Reset();
  Random::InitState(seed);
  Application::Reset();
  Layers::Reset();
  Physics::Reset();
  Input::Reset();
  InputMap::SetDefaults({});
  VirtualInput::Reset();
  RenderSettings::Reset();
  QualitySettings::Reset();
  Screen::Reset();
  AudioListener::volume = 1.0f;
  // Recipes go along with the cached sprites, so they must be registered again before the next
  // lookup.
  Sprites::Reset();
  SetShapeSpriteDetail(1);
  Resources::Reset();
  SettingsStore::Unload();
}

}  // namespace engine
