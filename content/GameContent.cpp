#include "content/GameContent.h"

#include "content/scenes/Scenes.h"

namespace content {

void RegisterGameContent(engine::World& world) {
  RegisterScenes(world);
}

}  // namespace content
