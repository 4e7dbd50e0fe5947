/*
 * Turns a set of flags into modules added to a world. The blocks run in the order the modules take
 * their turns, so moving one changes the frame. The returned pointers do not own anything: they
 * are null for modules not asked for and must not be used once the world has freed its modules.
 */
#include "engine/world/WorldSetup.h"

#include <memory>

#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIModule.h"

namespace engine {

WorldSetup WorldSetup::Game(const RenderConfig& aRender, bool aAudioDevice) {
  WorldSetup s;
  s.input = s.physics = s.animation = s.ui = s.audio = s.render = true;
  s.audioDevice = aAudioDevice;
  s.renderConfig = aRender;
  return s;
}

WorldModules SetUpWorld(World& aWorld, const WorldSetup& aSetup) {
  WorldModules m;
  const RenderConfig& rc = aSetup.renderConfig;
  if (aSetup.input) {
    auto input = std::make_unique<InputModule>();
    input->SetScreenSize(rc.width, rc.height);
    input->Start();
    m.input = static_cast<InputModule*>(aWorld.AddOwnedModule(std::move(input)));
  }
  if (aSetup.physics)
    m.physics = static_cast<PhysicsModule*>(aWorld.AddOwnedModule(std::make_unique<PhysicsModule>()));
  if (aSetup.animation) m.animation = &AnimationModule::Of(aWorld);
  if (aSetup.ui) m.ui = static_cast<UIModule*>(aWorld.AddOwnedModule(std::make_unique<UIModule>()));
  if (aSetup.audio)
    m.audio = static_cast<AudioModule*>(aWorld.AddOwnedModule(std::make_unique<AudioModule>(aSetup.audioDevice)));
  if (aSetup.render) {
    auto render = std::make_unique<RenderModule>(aWorld, rc);  // joins the turns by itself
    // Taken before the move below leaves render empty.
    m.render = render.get();
    aWorld.KeepModule(std::move(render));
    // With both present, the interface fills the render module's list instead of its own, and
    // builds none when there is no GL to show it.
    if (m.ui) {
      m.ui->SetDrawList(&m.render->drawList2D());
      m.ui->SetListShown(m.render->isGL());
    }
  }
  if (aSetup.ui) Canvas::SetScreenSize(rc.width, rc.height);
  return m;
}

}  // namespace engine
