#pragma once
// Ground of the city under "Ground": outskirts, merged road and pavement meshes with their
// colliders, zebra crossings, the quay and the harbour water (a trigger on the water layer).
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::city {
void BuildGround(engine::World& world, engine::GameObject* ground);
}
