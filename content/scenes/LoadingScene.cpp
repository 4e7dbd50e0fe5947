#include "content/scenes/Scenes.h"
#include "content/ui/UiBuild.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/startup/LoaderScript.h"

using namespace engine;

namespace content {

void BuildLoadingScene(World& world) {
  GameObject* root = ui::Canvas(nullptr, "Loading");
  GameObject* panel = ui::Panel(root, "PreloaderPanel", Color::FromBytes(18, 22, 30));
  ui::Label(panel, "Title", "GORSAN", 96, Color::FromBytes(255, 196, 64), TextAnchor::MiddleCenter,
            {0.5f, 0.6f}, {0.5f, 0.6f}, {0, 0}, {900, 140});
  // The fill scales from its left edge; its horizontal scale is the progress.
  Image* back = ui::Image(panel, "LoadingBar", Color::FromBytes(40, 46, 58), {0.5f, 0.3f}, {0.5f, 0.3f},
                          {0, 0}, {640, 28});
  ui::Image(back->gameObject(), "Fill", Color::FromBytes(255, 160, 32), {0, 0}, {0, 1}, {0, 0}, {640, 0},
            {0, 0.5f});
  ui::Label(back->gameObject(), "Text", "", 22, Color::White(), TextAnchor::MiddleCenter, {0, 0}, {1, 1},
            {0, 44}, {0, 0});
  ui::Panel(panel, "FadeIn", Color(0, 0, 0, 0.6f))->SetActive(false);
  ui::Panel(panel, "FadeOut", Color(0, 0, 0, 0.8f))->SetActive(false);
  root->AddComponent<LoaderScript>();
  (void)world;
}

}  // namespace content
