/*
 * Builds the loading screen as an interface laid over the showcase scene. The showcase supplies
 * the street and the camera; its caption is removed and a drifting behaviour is put on the camera.
 * Title, progress bar and fade panels follow, and the loader script is added to their root once
 * they exist.
 */
#include <cmath>

#include "content/scenes/Scenes.h"
#include "content/showcase/ShowcaseScene.h"
#include "content/ui/UiBuild.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/startup/LoaderScript.h"

using namespace gorsan;

using namespace engine;

namespace content {

namespace {

// The loading screen looks down a street of the city while the camera drifts along it.
class LoadingFlyby : public Behaviour {
  GORSAN_CLONEABLE(LoadingFlyby)
 public:
  void Update() override {
    // Unscaled time keeps the camera moving even when the game's time scale is zero.
    t += Time::unscaledDeltaTime;
    // Computed from the start point each frame, so the sway can't add up. After 10 seconds the
    // camera is 15 units ahead and about 3 to the side.
    transform()->set_position(start + Vector3(std::sin(t * 0.15f) * 3.0f, 0.5f * std::sin(t * 0.3f), t * 1.5f));
  }
  Vector3 start{0};
  float t = 0.0f;
};

}  // namespace

void BuildLoadingScene(World& world) {
  BuildShowcaseScene(world);
  if (GameObject* caption = world.Find("Caption")) world.DestroyImmediate(caption);
  if (GameObject* cam = world.Find("Main Camera")) {
    auto* fly = cam->AddComponent<LoadingFlyby>();
    // Without this the first Update would throw the camera to the origin.
    fly->start = cam->transform()->position();
  }
  GameObject* root = ui::Canvas(nullptr, "Loading");
  GameObject* panel = ui::Panel(root, "PreloaderPanel", Color(0.05f, 0.06f, 0.09f, 0.45f));
  ui::Label(panel, "Title", "GORSAN", 110, Color::FromBytes(255, 196, 64), TextAnchor::MiddleCenter,
            {0.5f, 0.72f}, {0.5f, 0.72f}, {0, 0}, {1000, 160});
  // The fill scales from its left edge; its horizontal scale is the progress.
  Image* back = ui::Image(panel, "LoadingBar", Color(0.1f, 0.12f, 0.16f, 0.85f), {0.5f, 0.18f}, {0.5f, 0.18f},
                          {0, 0}, {640, 28});
  ui::Image(back->gameObject(), "Fill", Color::FromBytes(255, 160, 32), {0, 0}, {0, 1}, {0, 0}, {640, 0},
            {0, 0.5f});
  ui::Label(back->gameObject(), "Text", "", 22, Color::White(), TextAnchor::MiddleCenter, {0, 0}, {1, 1},
            {0, 44}, {0, 0});
  // Both fades start inactive, so neither darkens the screen until it is switched on.
  ui::Panel(panel, "FadeIn", Color(0, 0, 0, 0.6f))->SetActive(false);
  ui::Panel(panel, "FadeOut", Color(0, 0, 0, 0.8f))->SetActive(false);
  root->AddComponent<LoaderScript>();
}

}  // namespace content
