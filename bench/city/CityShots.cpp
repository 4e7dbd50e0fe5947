// Screenshot tour of the city: every camera anchor and the follow camera in a street, in each
// ambient style. Usage: city_shots OUTDIR [STYLE...]
#include <cstdio>
#include <string>
#include <vector>

#include "bench/city/CityWorld.h"
#include "content/city/CameraTest.h"
#include "content/city/CityAnchors.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/camera/AmbientManager.h"
#include "game/camera/CameraManager.h"

using namespace gorsan;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTDIR [STYLE...]\n", argv[0]);
    return 2;
  }
  std::string out = argv[1];
  std::vector<std::string> styles;
  for (int i = 2; i < argc; ++i) styles.emplace_back(argv[i]);
  if (styles.empty()) styles = {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6"};

  city_bench::CityWorld city(true);
  engine::World& world = *city.world;
  engine::GameObject* walker = content::StartCameraTest(world);
  // The walker stays inactive during the anchor shots and is switched on only for the street shot
  // of each style.
  walker->SetActive(false);
  for (const std::string& style : styles) {
    AmbientManager::SetAmbientStyle(style);
    for (const std::string& anchor : content::city::CameraAnchorNames()) {
      CameraManager::UpdateSettings("Instant", world.Find(anchor));
      city.Frame();
      // The shot is asked for two frames ahead, and the three frames run next carry the world past
      // it before the camera moves to another anchor.
      city.renderer->RequestScreenshot(engine::Time::frameCount + 2, out + "/" + style + "_" + anchor + ".png");
      for (int i = 0; i < 3; ++i) city.Frame();
    }
    walker->SetActive(true);
    // At the default step of 1/60 s this is about 3.3 s of walking before the street shot.
    for (int i = 0; i < 200; ++i) city.Frame();
    city.renderer->RequestScreenshot(engine::Time::frameCount + 1, out + "/" + style + "_Street.png");
    city.Frame();
    city.Frame();
    // Switched off again so the next style's anchor shots start under the same conditions.
    walker->SetActive(false);
  }
  // The figures are read once, after the last street shot; they are not totals for the tour.
  std::printf("draw calls %d, drawn %d, culled %d, triangles %d\n", city.renderer->stats().drawCalls,
              city.renderer->stats().renderersDrawn, city.renderer->stats().renderersCulled,
              city.renderer->stats().triangles);
  return 0;
}
