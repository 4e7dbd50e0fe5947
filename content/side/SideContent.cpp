/*
 * Registers the shooter's templates and four arcade scenes, the latter under names kept in
 * SideScenes.
 */
#include "content/side/SideContent.h"

#include "content/side/hub/HubScene.h"
#include "content/side/platform/PlatformScenes.h"
#include "content/side/shooter/ShooterPrefabs.h"
#include "content/side/shooter/ShooterScene.h"
#include "content/side/sprites/SpriteScene.h"
#include "engine/core/World.h"
#include "game/side/common/SideScenes.h"

namespace content::side {

void RegisterSideScenes(engine::World& world) {
  // Comes first, so the templates are in place before the world can be asked for one of these
  // scenes.
  RegisterShooterPrefabs();
  world.RegisterScene(gorsan::SideScenes::WaveShooter, 20, BuildWaveShooterScene);
  world.RegisterScene(gorsan::SideScenes::NimboLevel, 21, BuildNimboPlatformsScene);
  world.RegisterScene(gorsan::SideScenes::TarlekLevel, 22, BuildTarlekPlatformsScene);
  world.RegisterScene(gorsan::SideScenes::SpriteScene, 23, BuildSpriteScene);
}

}  // namespace content::side
