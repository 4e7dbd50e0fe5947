/*
 * Assembles the wave shooter's level: light and fog, camera, sea, wave manager, respawner, barrels
 * and score display. The templates come from Resources by path, so RegisterShooterPrefabs has to
 * run first. The sense of flight comes from the scenery: the sea's texture scrolls while islands,
 * clouds and barrels drift toward -Z and wrap around. The manager and the respawner are wired up
 * here through their public fields and then run the game themselves.
 */
#include "content/side/shooter/ShooterScene.h"

#include "content/side/SideBuild.h"
#include "content/side/SideSounds.h"
#include "content/side/shooter/ShooterPrefabs.h"
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/side/common/Scenery.h"
#include "game/side/shooter/CamShake.h"
#include "game/side/shooter/ShootExampleManager.h"
#include "game/side/shooter/ShooterHud.h"
#include "game/side/shooter/ShooterProps.h"

namespace content::side {

using namespace engine;
using namespace gorsan;

namespace {

// Deep blue with lighter wave crests, tiling.
TexturePtr SeaTexture() {
  // Painted on the first call and kept for the rest of the run, so rebuilding the scene reuses the
  // same texture.
  static TexturePtr tex = [] {
    auto t = std::make_shared<Texture>(64, 64, "Side/Sea");
    // A fixed seed gives the same sea every time.
    uint32_t h = 7;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // Unsigned overflow wraps by definition, and the generator relies on it. The noise is read
        // from bits 16 to 23 because the low bits of such a generator repeat after very few steps.
        h = h * 1664525u + 1013904223u;
        float n = float((h >> 16) & 255) / 255.0f;
        // Broken wave crests: short dashes of lighter water, not whole lines.
        const bool onCrest = std::sin(float(x) * 0.39f + std::sin(float(y) * 0.3f) * 2.0f) > 0.97f;
        // Keeps about a third of each crest. In row 0, x = 0, 1, 4, 5 and 8 pass, while 2, 3, 6
        // and 7 do not; the y term shifts the pattern from row to row.
        const bool dash = ((x * 7 + y * 3) / 9) % 3 == 0;
        float crest = onCrest && dash ? 0.09f : 0.0f;
        // At most 0.04 + 0.09 = 0.13, so the brightest blue is 0.58 + 0.104 = 0.684 and no channel
        // reaches 1.
        float v = 0.04f * n + crest;
        t->SetPixel(x, y, Color(0.08f + v, 0.32f + v, 0.58f + v * 0.8f, 1));
      }
    return t;
  }();
  return tex;
}

void Sea(World& world) {
  // The sea gets a material of its own because ScrollingTexture works on it; anything else sharing
  // it would scroll too.
  auto mat = Material::Create("Sea", Color::White(), SeaTexture());
  // Seven repeats over 240 units make one tile about 34 units wide.
  mat->mainTextureScale = {7, 7};
  GameObject* sea = Part(nullptr, "Sea", Primitives::Plane(240, 240), mat, {0, 0, 20});
  auto* scroll = sea->AddComponent<ScrollingTexture>();
  scroll->material = mat;
  scroll->speed = {0.0f, 0.35f};
  // Islands and clouds drift by at their own speeds, so the sea seems to move under the plane.
  auto sand = Flat(Color::FromBytes(230, 210, 150));
  auto grass = Flat(Color::FromBytes(80, 160, 70));
  auto palm = Flat(Color::FromBytes(40, 120, 50));
  const Vector3 islands[] = {{-22, 0, 10}, {18, 0, 34}, {-8, 0, 58}, {26, 0, -6}, {-30, 0, 40}};
  for (Vector3 at : islands) {
    GameObject* isle = Empty(nullptr, "Island", at);
    Part(isle, "Beach", Primitives::Shared(PrimitiveType::Cylinder), sand, {0, 0.2f, 0}, {9, 0.3f, 7});
    Part(isle, "Hill", Primitives::Shared(PrimitiveType::Sphere), grass, {0, 0.6f, 0}, {6.5f, 2.5f, 5});
    Part(isle, "Palm", Primitives::Shared(PrimitiveType::Cone), palm, {1.5f, 2.0f, 0.5f}, {2, 2, 2});
    auto* d = isle->AddComponent<DriftAndWrap>();
    // All islands share one speed and one wrap, so their spacing survives each round. A round of
    // 100 units at 4 a second takes 25 seconds; the clouds need 10 for their 90 units.
    d->velocity = {0, 0, -4.0f};
    d->wrapAt = -30.0f;
    d->wrapLength = 100.0f;
  }
  auto cloudMat = Flat(Color(1, 1, 1, 0.75f));
  cloudMat->blendMode = BlendMode::Transparent;
  // See-through clouds must not write depth, or a cloud and its puff could cut holes in each other
  // or in what is drawn later.
  cloudMat->depthWrite = false;
  const Vector3 clouds[] = {{-14, 20, 6}, {10, 21, 26}, {20, 19, -10}, {-20, 22, 44}};
  for (Vector3 at : clouds) {
    GameObject* c = Part(nullptr, "Cloud", Primitives::Shared(PrimitiveType::Sphere), cloudMat, at, {7, 1.2f, 4});
    // The puff inherits the cloud's stretched scale, so its numbers are fractions of it: 0.6 * 7
    // is 4.2 units wide and 0.8 * 4 is 3.2 deep.
    Part(c, "Puff", Primitives::Shared(PrimitiveType::Sphere), cloudMat, {0.3f, 0.4f, 0.1f}, {0.6f, 1.2f, 0.8f});
    auto* d = c->AddComponent<DriftAndWrap>();
    d->velocity = {0, 0, -9.0f};
    d->wrapAt = -30.0f;
    d->wrapLength = 90.0f;
  }
}

void Hud(ShootExampleManager* manager) {
  (void)manager;
  GameObject* canvas = SceneCanvas("ShooterHud");
  auto* hud = canvas->AddComponent<ShooterHud>();
  const Color ink = Color::FromBytes(255, 245, 210);
  // Offsets run inward from the anchored corner: 180 right and 40 down here, mirrored to -180 for
  // the lives.
  hud->scoreText = Label(canvas, "Score", "SCORE 0", 30, ink, TextAnchor::UpperLeft, {0, 1}, {180, -40}, {320, 50});
  hud->livesText = Label(canvas, "Lives", "LIVES", 30, Color::FromBytes(255, 120, 110), TextAnchor::UpperRight, {1, 1},
                         {-180, -40}, {320, 50});
  hud->waveText = Label(canvas, "Wave", "WAVE 1", 26, ink, TextAnchor::UpperCenter, {0.5f, 1}, {0, -40}, {300, 50});
  hud->messageText = Label(canvas, "Message", "", 40, Color::FromBytes(255, 220, 80), TextAnchor::MiddleCenter,
                           {0.5f, 0.5f}, {0, 40}, {900, 80});
  Label(canvas, "Help", "Move WASD / stick / drag    Fire Space, Ctrl, LMB, RT    Wing guns B, Alt, RMB, X    Esc hub",
        16, Color(1, 1, 1, 0.8f), TextAnchor::LowerCenter, {0.5f, 0}, {0, 24}, {1200, 30});
}

}  // namespace

void BuildWaveShooterScene(World& world) {
  // Drops whatever the previous scene left behind, so it must come before the settings below.
  RenderSettings::Reset();
  RenderSettings::ambientLight = {0.55f, 0.6f, 0.7f, 1};
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogColor = {0.55f, 0.75f, 0.9f, 1};
  // The plane at its respawn point is about 32 units from the camera, nearer than the fog's start,
  // so it stays clear while the far sea fades.
  RenderSettings::fogStartDistance = 40.0f;
  RenderSettings::fogEndDistance = 110.0f;
  Sun({55, -25, 0}, {1.0f, 0.96f, 0.88f}, 1.1f);

  GameObject* rig = Empty(nullptr, "CameraRig", {0, 0, 0});
  Camera* cam = MainCamera({0, 42, -16}, {62, 0, 0}, 50.0f);
  // The rig stands unrotated at the origin, so parenting leaves the camera's pose unchanged.
  cam->gameObject()->transform()->SetParent(rig->transform());
  cam->clearFlags = CameraClearFlags::SolidColor;
  // Same color as the fog, so distant sea melts into the background without a visible edge.
  cam->backgroundColor = {0.55f, 0.75f, 0.9f, 1};
  cam->gameObject()->AddComponent<CamShake>();
  AddSound(cam->gameObject(), SideSound::Music, 0.45f, true);

  Sea(world);

  GameObject* managerGo = world.CreateObject("ShootExampleManager");
  auto* m = managerGo->AddComponent<ShootExampleManager>();
  m->WavePoint01 = Empty(nullptr, "WavePoint01", {0, 10, 5})->transform();
  m->WavePoint02 = Empty(nullptr, "WavePoint02", {-9, 12, 13})->transform();
  m->WavePoint03 = Empty(nullptr, "WavePoint03", {9, 12, 13})->transform();
  m->WavePoint04 = Empty(nullptr, "WavePoint04", {0, 12, 15})->transform();
  m->WavePoint05 = Empty(nullptr, "WavePoint05", {14, 11, 10})->transform();
  m->WavePoint06 = Empty(nullptr, "WavePoint06", {26, 11, 7})->transform();
  // The order must follow EnemyPrefab's numbers: slots[3] is enemyFour and receives
  // EnemyPrefab(4), the heavy gunship. Each entry is the address of a manager field, so the loop
  // writes straight into the manager.
  GameObject** slots[] = {&m->enemyOne, &m->enemyTwo,   &m->enemyThree, &m->enemyFour, &m->enemyFive,
                          &m->enemySix, &m->enemySeven, &m->enemyEight, &m->enemyNine, &m->enemyTen};
  for (int i = 0; i < 10; ++i) *slots[i] = Resources::Load(EnemyPrefab(i + 1));

  GameObject* respawnGo = world.CreateObject("ShootPlayerRespawn");
  auto* respawn = respawnGo->AddComponent<ShootPlayerRespawn>();
  // This is the template, not a plane in the scene.
  respawn->player = Resources::Load(kAirplanePrefab);
  respawn->playerRespawnPos = Empty(nullptr, "PlayerRespawnPos", {0, 12, -6})->transform();
  // Called only after the template and the position are set, since a respawn needs both.
  respawn->Respawn();

  // Barrels floating in the way: shoot them for the bang.
  const Vector3 barrels[] = {{-12, 12, 20}, {6, 12, 34}, {14, 12, 52}};
  for (Vector3 at : barrels) {
    GameObject* tnt = Instantiate(Resources::Load(kTntPrefab), at, Quat::identity);
    // The drift is added to the placed copy, so the barrel template itself stays without it. The
    // height of 12 keeps the barrels level with the plane.
    auto* d = tnt->AddComponent<DriftAndWrap>();
    d->velocity = {0, 0, -3.0f};
    d->wrapAt = -22.0f;
    d->wrapLength = 80.0f;
  }

  Hud(m);
  Debug::Log("[WaveShooter] Scene built");
}

}  // namespace content::side
