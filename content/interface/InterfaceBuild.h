#pragma once
// The game scene's interface tree, with every panel object the interface controller expects.
namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace gorsan {
class InterfaceScript;
class Map;
}

namespace content::interface {

void BuildInterface(engine::World& world);

// The panels, each a child of the interface root.
engine::GameObject* BuildHud(engine::GameObject* root, gorsan::InterfaceScript* ui);
engine::GameObject* BuildResults(engine::GameObject* root);
engine::GameObject* BuildGameOver(engine::GameObject* root);
engine::GameObject* BuildEndGame(engine::GameObject* root);
engine::GameObject* BuildMenu(engine::GameObject* root);
engine::GameObject* BuildMissionSelect(engine::GameObject* root);
engine::GameObject* BuildShop(engine::GameObject* root);
engine::GameObject* BuildAchievementsOverview(engine::GameObject* root);
engine::GameObject* BuildSettings(engine::GameObject* root);
engine::GameObject* BuildControls(engine::GameObject* root);
engine::GameObject* BuildMapScreen(engine::GameObject* root, gorsan::Map* map);

}  // namespace content::interface
