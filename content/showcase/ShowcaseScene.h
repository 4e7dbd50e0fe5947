#pragma once
// A small lit street to look at before the city exists: camera, sun, fog, sky, buildings,
// a road, a figure, a fire with smoke and a line of text.
namespace engine {
class World;
}

namespace content {

void BuildShowcaseScene(engine::World& world);

}  // namespace content
