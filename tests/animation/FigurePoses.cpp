// Draws a row of figures, each holding one pose, into a PNG: a quick look at how the poses read.
//   figure_poses OUT.png [seconds]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/figures/FigureBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderModule.h"

using namespace engine;

namespace {
// One figure of the row: whom to dress it as, which animator bools to hold, and the two movement
// inputs. The flags stay set for the whole run, so states that wait on them keep being asked for.
struct Pose {
  const char* character;
  const char* flag;   // a bool set on the animator, or null
  const char* flag2;
  float vertical, horizontal;
};
}  // namespace

int main(int argc, char** argv) {
  std::string out = argc > 1 ? argv[1] : "poses.png";
  float seconds = argc > 2 ? float(std::atof(argv[2])) : 1.3f;
  // The world is declared before the render module, which takes a reference to it. Locals die in
  // reverse order, so the module goes first.
  World world;
  RenderConfig config;
  config.headless = true;
  config.width = 1600;
  config.height = 600;
  RenderModule render(world, config);

  const Pose poses[] = {
      {"Gorsan", nullptr, nullptr, 0, 0},          {"EnemySuit", nullptr, nullptr, 0.5f, 0},
      {"EnemySwat", nullptr, nullptr, 1, 0},       {"EnemySoldier", "Jump", nullptr, 0, 0},
      {"Gorsan", "AK47", "Fire1", 0, 0},           {"EnemyArmored", "DesertEagle", "Fire1", 0, 0},
      {"EnemySoldier", "Rpg", nullptr, 0, 0},      {"EnemySwat", "Hit2", nullptr, 0, 0},
      {"EnemySuit", "Death1", nullptr, 0, 0},      {"EnemyKatie", "Death2", nullptr, 0, 0},
      {"EnemyJuggernaut", nullptr, nullptr, 0, -1}, {"Gorsan", "Drive", nullptr, 0, 0},
  };
  // Counted from the table, so adding a pose also recentres the row.
  const int n = int(sizeof(poses) / sizeof(poses[0]));
  for (int i = 0; i < n; ++i) {
    GameObject* root = GameObject::Create(std::string("Figure") + std::to_string(i));
    // Centres the row on x = 0 with 1.3 between neighbours. With 12 figures, i = 0 lands at (0 -
    // 5.5) * 1.3 = -7.15 and i = 11 at +7.15.
    root->transform()->set_position({(i - (n - 1) * 0.5f) * 1.3f, 0, 0});
    root->transform()->set_eulerAngles({0, 200, 0});  // three-quarter view towards the camera
    content::BuildFigure(root, content::LookForCharacter(poses[i].character));
    // The animator comes from BuildFigure and is used without a null test, so this has to follow
    // the build.
    auto* a = root->GetComponent<Animator>();
    if (poses[i].flag) a->SetBool(poses[i].flag, true);
    if (poses[i].flag2) a->SetBool(poses[i].flag2, true);
    a->SetFloat("Vertical", poses[i].vertical);
    a->SetFloat("Horizontal", poses[i].horizontal);
  }
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<MeshRenderer>(Primitives::Plane(40, 20),
                                     Material::Create("Ground", Color::FromBytes(110, 120, 100)));
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  sun->transform()->set_eulerAngles({50, -30, 0});
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>()->fieldOfView = 40.0f;
  cam->transform()->set_position({0, 2.2f, -9.5f});
  cam->transform()->set_eulerAngles({8, 0, 0});

  // Time becomes a count of 0.02 s frames: the default 1.3 s gives 65. A longer run shows poses
  // later in their clips.
  int frames = int(seconds / 0.02f);
  render.RequestScreenshot(frames, out);
  // Runs one frame more than the number given to the screenshot, 66 for the default 65, so the
  // requested frame lies within the run.
  for (int f = 0; f < frames + 1; ++f) world.RunFrame(0.02f);
  std::printf("wrote %s after %d frames\n", out.c_str(), frames);
  return 0;
}
