/*
 * Loads a scene by name if it is registered. The return scene changes only after that check, and
 * an empty `from` keeps the earlier one.
 */
#include "game/side/common/SideScenes.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace gorsan {

void SideScenes::Enter(const std::string& scene, const std::string& from) {
  engine::World* w = engine::World::Current();
  if (!w || !w->IsSceneRegistered(scene)) {
    engine::Debug::LogWarning("[SideScenes] No scene named " + scene);
    return;
  }
  if (!from.empty()) returnScene = from;
  engine::Debug::Log("[SideScenes] Loading " + scene);
  w->LoadScene(scene);
}

}  // namespace gorsan
