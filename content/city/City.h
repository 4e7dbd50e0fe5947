#pragma once
namespace engine {
class World;
}

namespace gorsan {
struct TrafficGrid;
}

namespace content {
// The street grid as traffic sees it.
gorsan::TrafficGrid CityTrafficGrid();
// The open city of the "Game" scene: streets, buildings, props, anchors and mission groups.
void BuildCity(engine::World& world);
}  // namespace content
