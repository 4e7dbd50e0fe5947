#pragma once
// The map's assets: the minimap icon sprites ("MinimapIcons/Enemy", rim pointers
// "MinimapIcons/MinimapIconTarget"), the flat icon templates of the map layer
// ("Prefabs/2D/MapIconEnemy_Prefab"), the rim pointer template and the painted city plan.
namespace engine {
class GameObject;
}

namespace content {

void RegisterMapContent();

// The level's map object: plan, icons and its camera (off until the HUD's minimap shows).
engine::GameObject* BuildMap(engine::GameObject* parent = nullptr);

}  // namespace content
