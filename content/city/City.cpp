#include "content/city/City.h"

#include "engine/core/World.h"

namespace content {

void BuildCity(engine::World& world) {
  engine::GameObject* spawn = world.CreateObject("GorsanSpawn");
  (void)spawn;
}

}  // namespace content
