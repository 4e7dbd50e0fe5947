// Small scenes drawn offscreen, pixels checked loosely.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/render/RenderFixture.h"

using namespace engine;

namespace render_test {
namespace {

// Draws small scenes offscreen and judges them by the colour of a few pixels, with wide margins so
// that small differences between drivers do not matter. Each test calls MakeModule through
// REQUIRE_GL, which sets render or skips the test, and then builds its camera and objects in
// world. Frame steps the world once and refills pixels, width and height, which Pixel and Centre
// read. RenderSettings is global, so a test sets the light, fog or sky values it depends on before
// it draws.
class PixelTest : public RenderFixture {
 protected:
  // The sum runs from 0 for black to 3 for white, with alpha left out. A test for more than 2.5
  // therefore means nearly white, and pure red, green or blue gives 1.
  float Brightness(Color c) const { return c.r + c.g + c.b; }
  // Usable only after a Frame, as width and height are 0 and pixels is empty until then. A 64 by
  // 48 frame gives pixel (32, 24).
  Color Centre() const { return Pixel(width / 2, height / 2); }
  // The direction comes from the rotation alone: {0, 0, 0} shines along +Z and {0, 180, 0} along
  // -Z. The world owns the new object, so the pointer is good only until that object is destroyed.
  Light* Sun(Vector3 euler) {
    GameObject* go = world->CreateObject("Sun");
    go->transform()->set_eulerAngles(euler);
    auto* l = go->AddComponent<Light>();
    l->type = LightType::Directional;
    return l;
  }
};

TEST_F(PixelTest, ClearsToTheBackgroundColour) {
  REQUIRE_GL(MakeModule(true));
  Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0});
  cam->backgroundColor = {0.8f, 0.2f, 0.1f, 1};
  Frame();
  // An ASSERT, since a frame of another size would make the pixel checks below meaningless.
  ASSERT_EQ(width, 64);
  Color c = Centre();
  EXPECT_NEAR(c.r, 0.8f, 0.02f);
  EXPECT_NEAR(c.g, 0.2f, 0.02f);
  EXPECT_NEAR(c.b, 0.1f, 0.02f);
}

TEST_F(PixelTest, LitBoxIsBrighterOnItsSunSide) {
  REQUIRE_GL(MakeModule(true));
  MakeCamera({0, 0, -4}, {0, 0, 0});
  RenderSettings::ambientLight = {0.1f, 0.1f, 0.1f, 1};
  CreatePrimitive(PrimitiveType::Cube);
  Light* sun = Sun({0, 0, 0});  // shining along +Z: onto the face the camera sees
  Frame();
  float lit = Brightness(Centre());
  sun->transform()->set_eulerAngles({0, 180, 0});  // from behind the box
  Frame();
  float dark = Brightness(Centre());
  EXPECT_GT(lit, dark + 1.0f) << lit << " vs " << dark;
  EXPECT_GT(dark, 0.05f);  // ambient still shows it
  // A face turned away from the camera's view: the top, with the sun straight above.
  sun->transform()->set_eulerAngles({90, 0, 0});
  Frame();
  // The centre pixel still shows the box's front face. The light now runs along that face instead
  // of onto it, so it must be darker than when lit head on.
  EXPECT_LT(Brightness(Centre()), lit);
}

TEST_F(PixelTest, ANamedSunThatIsDestroyedGivesWayToTheBrightestLight) {
  REQUIRE_GL(MakeModule(true));
  MakeCamera({0, 0, -4}, {0, 0, 0});
  RenderSettings::ambientLight = {0.1f, 0.1f, 0.1f, 1};
  CreatePrimitive(PrimitiveType::Cube);
  Sun({0, 0, 0})->intensity = 0.5f;              // onto the face the camera sees
  // Being named puts this light ahead of the other one, so the face in view starts out dim and
  // gives the low value to compare with.
  RenderSettings::sun = Sun({0, 180, 0});        // named, from behind the box
  Frame();
  const float named = Brightness(Centre());
  // Destroy waits for the end of the frame, so the next Frame may still be drawn with the named
  // light. Only the Frame after that shows what the remaining light does, which is why two are
  // run.
  world->Destroy(RenderSettings::sun->gameObject());
  Frame();  // the named one goes at the end of this frame
  EXPECT_FALSE(RenderSettings::sun);
  Frame();
  EXPECT_GT(Brightness(Centre()), named + 0.3f) << "the remaining light is the sun now";
}

TEST_F(PixelTest, OnlyFrontFacesAreDrawn) {
  REQUIRE_GL(MakeModule(true));
  Camera* cam = MakeCamera({0, 0, -3}, {0, 0, 0});
  GameObject* quad = CreatePrimitive(PrimitiveType::Quad);  // faces -Z
  auto* r = quad->GetComponent<MeshRenderer>();
  r->set_sharedMaterial(Material::Create("White", Color::White()));
  // Unlit, the quad shows its plain colour: white sums to 3 and the black background to 0, so no
  // light has to be set up.
  r->material()->lit = false;
  // From z = -3 the camera sees the quad's front. From z = 3 it sees the back, which is drawn only
  // with doubleSided on.
  struct Case {
    Vector3 camPos;
    bool doubleSided, seen;
  } cases[] = {{{0, 0, -3}, false, true}, {{0, 0, 3}, false, false}, {{0, 0, 3}, true, true}};
  for (const auto& c : cases) {
    cam->transform()->set_position(c.camPos);
    // Moving the camera does not turn it, so it has to be aimed at the quad again after each move.
    cam->transform()->LookAt(Vec3::zero);
    r->material()->doubleSided = c.doubleSided;
    Frame();
    EXPECT_EQ(Brightness(Centre()) > 2.5f, c.seen) << c.camPos.z << " " << c.doubleSided;
  }
}

TEST_F(PixelTest, FogThickensTowardsTheFarPlane) {
  REQUIRE_GL(MakeModule(true));
  MakeCamera({0, 0, 0}, {0, 0, 1});
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogColor = {0.2f, 0.4f, 0.9f, 1};
  RenderSettings::fogStartDistance = 0;
  RenderSettings::fogEndDistance = 100;
  GameObject* box = CreatePrimitive(PrimitiveType::Cube);
  box->GetComponent<MeshRenderer>()->set_sharedMaterial(Material::Create("Red", Color::Red()));
  box->GetComponent<MeshRenderer>()->material()->lit = false;
  // The box is pure red, so any blue in the centre pixel comes from the fog. With 0.9 blue in the
  // fog colour, the result is about 0.9 times the fog's share.
  auto fogShare = [&](float z) {
    box->transform()->set_position({0, 0, z});
    box->transform()->set_localScale(Vector3(z * 0.3f));  // same size on screen
    Frame();
    return Centre().b;
  };
  float near = fogShare(5), mid = fogShare(50), far = fogShare(95);
  EXPECT_LT(near, mid);
  EXPECT_LT(mid, far);
  // At z = 95 the box is 28.5 across, so its front face is at 80.75. Linear fog from 0 to 100 then
  // covers about 0.81 of it, giving a blue of about 0.73.
  EXPECT_GT(far, 0.6f);  // the front face is nearer than the centre
  // Exponential fog too.
  RenderSettings::fogMode = FogMode::Exponential;
  RenderSettings::fogDensity = 0.05f;
  // The front faces are now at 4.25 and 51. Exponential fog at density 0.05 covers roughly a fifth
  // of the first and nine tenths of the second.
  EXPECT_LT(fogShare(5), fogShare(60));
}

// The sky camera draws first; the game camera clears only depth and may run image effects.
TEST_F(PixelTest, DepthOnlyCameraKeepsWhatEarlierCamerasDrew) {
  REQUIRE_GL(MakeModule(true));
  Camera* sky = MakeCamera({0, 0, -5}, {0, 0, 0});
  sky->backgroundColor = {0.1f, 0.3f, 0.9f, 1};
  // With no layer in the mask this camera draws no objects and leaves just its background colour.
  sky->cullingMask = 0;
  Camera* game = MakeCamera({0, 0, -5}, {0, 0, 0});
  // The game camera has to draw after the sky camera, or the sky's colour clear would wipe out the
  // box.
  game->depth = 1;
  game->clearFlags = CameraClearFlags::Depth;
  GameObject* box = CreatePrimitive(PrimitiveType::Cube);
  box->transform()->set_localScale({0.5f, 0.5f, 0.5f});
  // The second pass sends the picture through the image effects with bloom and grading off. The
  // route changes but the colours should not, so both passes expect the same values.
  for (bool effects : {false, true}) {
    game->imageEffects.enabled = effects;
    game->imageEffects.bloom.enabled = false;
    game->imageEffects.colorGrading.enabled = false;
    Frame();
    Color corner = Pixel(2, 2);
    EXPECT_NEAR(corner.b, 0.9f, 0.03f) << "effects " << effects;
    EXPECT_GT(std::fabs(Centre().b - 0.9f), 0.1f) << "effects " << effects;  // the box on top
  }
}

TEST_F(PixelTest, CulledLayerIsAbsent) {
  REQUIRE_GL(MakeModule(true));
  Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0});
  GameObject* box = CreatePrimitive(PrimitiveType::Cube);
  box->layer = 14;
  box->GetComponent<MeshRenderer>()->set_sharedMaterial(Material::Create("White", Color::White()));
  box->GetComponent<MeshRenderer>()->material()->lit = false;
  Frame();
  EXPECT_GT(Brightness(Centre()), 2.5f);
  // This clears bit 14 and leaves the other layers visible.
  cam->cullingMask = ~(1 << 14);
  Frame();
  EXPECT_LT(Brightness(Centre()), 0.05f);
  // All bits are set again, so if the box is missing from the next frame, only the cull distance
  // can be the cause.
  cam->cullingMask = -1;
  cam->layerCullDistances[14] = 3;  // the box is 5 away
  Frame();
  EXPECT_LT(Brightness(Centre()), 0.05f);
}

TEST_F(PixelTest, SkyGradientBehindTheScene) {
  REQUIRE_GL(MakeModule(true));
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 1});
  cam->clearFlags = CameraClearFlags::Skybox;
  RenderSettings::skyTopColor = {0, 0, 1, 1};
  RenderSettings::skyHorizonColor = {1, 1, 1, 1};
  RenderSettings::skySun = false;
  Frame();
  Color top = Pixel(width / 2, 0), mid = Centre();
  // The camera looks level, so the centre is at the horizon and row 0 looks upwards. Blue minus
  // red is 0 for the white horizon colour and 1 for the pure blue top.
  EXPECT_GT(top.b - top.r, mid.b - mid.r);  // bluer upwards
  EXPECT_GT(mid.r, 0.8f);                    // the horizon is light
}

// GL state is left behind by the last draw of the frame before (a one-sided mesh leaves face
// culling on); the sky must not depend on it.
TEST_F(PixelTest, SkyStaysWhateverTheFrameBeforeEndedWith) {
  REQUIRE_GL(MakeModule(true));
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 1});
  cam->clearFlags = CameraClearFlags::Skybox;
  cam->backgroundColor = {1, 0, 0, 1};  // shows if the sky is missing
  RenderSettings::skyTopColor = {0, 0, 1, 1};
  RenderSettings::skyHorizonColor = {1, 1, 1, 1};
  RenderSettings::skySun = false;
  GameObject* box = CreatePrimitive(PrimitiveType::Cube);
  box->transform()->set_position({0, -3, 10});  // below the view's middle, last drawn
  auto* r = box->GetComponent<MeshRenderer>();
  // Two frames are needed for each setting: the first ends with the box drawn that way, and the
  // second draws its sky straight after. Going false, true, false also covers the change in both
  // directions.
  for (bool doubleSided : {false, true, false}) {
    r->material()->doubleSided = doubleSided;
    Frame();
    Frame();
    Color top = Pixel(width / 2, 0);
    EXPECT_GT(top.b, 0.5f) << "double-sided " << doubleSided;
    EXPECT_LT(top.r, 0.5f) << "double-sided " << doubleSided;
  }
}

TEST_F(PixelTest, TextAndQuadsDrawOnTop) {
  REQUIRE_GL(MakeModule(true, 160, 48));
  MakeCamera({0, 0, -5}, {0, 0, 0});
  Quad2D q;
  q.rect = {0, 0, 10, 10};
  q.color = Color::Green();
  // Items are added before Frame because the list is used up by the next frame drawn.
  render->drawList2D().AddQuad(q);
  Text2D t;
  t.text = "HELLO";
  t.rect = {20, 4, 140, 40};
  t.fontSize = 28;
  render->drawList2D().AddText(t);
  Frame();
  EXPECT_GT(Pixel(5, 5).g, 0.9f);
  int bright = 0;
  // Starting at x = 20 keeps the green quad out of the count. Counting bright pixels, rather than
  // testing chosen ones, avoids depending on the exact shape of the letters.
  for (int y = 0; y < height; ++y)
    for (int x = 20; x < width; ++x) bright += Brightness(Pixel(x, y)) > 2.0f;
  EXPECT_GT(bright, 60);
  // The list is emptied at the end of the frame.
  EXPECT_TRUE(render->drawList2D().items().empty());
}

// Everything drawn as camera-facing geometry shows up, seen from the default front.
TEST_F(PixelTest, SpritesLinesAndParticlesDraw) {
  REQUIRE_GL(MakeModule(true));
  MakeCamera({0, 0, -5}, {0, 0, 0});
  auto red = std::make_shared<Texture>(4, 4);
  red->Fill(Color::Red());
  enum Kind { SpriteKind, LineKind, ParticleKind };
  for (Kind kind : {SpriteKind, LineKind, ParticleKind}) {
    GameObject* go = world->CreateObject("Thing");
    if (kind == SpriteKind) {
      auto* sr = go->AddComponent<SpriteRenderer>();
      sr->sprite = std::make_shared<WorldSprite>();
      sr->sprite->texture = red;
      // Four texels at two per unit make the sprite 2 units wide, enough to cover the centre
      // pixel.
      sr->sprite->pixelsPerUnit = 2;
    } else if (kind == LineKind) {
      auto* lr = go->AddComponent<LineRenderer>();
      lr->SetPositions({{-2, 0, 0}, {2, 0, 0}});
      lr->startWidth = lr->endWidth = 0.5f;
      lr->startColor = lr->endColor = Color::Red();
    } else {
      auto* ps = go->AddComponent<ParticleSystem>();
      // No steady emission, speed or spread: the one particle from Emit(1) stays at the object's
      // position, where the centre pixel looks for it.
      ps->rateOverTime = 0;
      ps->startSpeed = 0.0f;
      ps->shapeRadius = 0.0f;
      ps->startSize = 1.0f;
      ps->startColor = ps->startColor2 = Color::Red();
      ps->Emit(1);
    }
    Frame();
    EXPECT_GT(Centre().r, 0.5f) << "kind " << kind;
    // Removed at once, so a red pixel from this kind cannot make the next one pass.
    world->DestroyImmediate(go);
  }
}

TEST_F(PixelTest, ResolutionChangeResizesTheFrame) {
  REQUIRE_GL(MakeModule(true));
  MakeCamera({0, 0, -5}, {0, 0, 0});
  Screen::SetResolution(96, 64, false);
  Frame();
  // width and height come from reading the frame back, so they show the size really drawn. Some
  // drivers refuse to resize, which is no failure of the renderer.
  if (width == 64) GTEST_SKIP() << "this video driver keeps its window size";
  EXPECT_EQ(width, 96);
  EXPECT_EQ(height, 64);
  EXPECT_EQ(Screen::width, 96);
}

TEST_F(PixelTest, ScreenshotWritesAPng) {
  REQUIRE_GL(MakeModule(true));
  MakeCamera({0, 0, -5}, {0, 0, 0});
  std::string path = ::testing::TempDir() + "render_shot.png";
  // A file left by an earlier run would otherwise let the test pass with nothing written.
  std::remove(path.c_str());
  render->RequestScreenshot(2, path);
  // One step more than the screenshot was asked for, so its frame has surely been drawn.
  Step(3);
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char sig[8] = {};
  EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
  std::fclose(f);
  // A PNG file begins with one non-text byte and then the letters PNG, so the letters start at
  // index 1.
  EXPECT_EQ(sig[1], 'P');
  EXPECT_EQ(sig[2], 'N');
}

TEST_F(PixelTest, BatchingGroupsEqualMaterialsIntoFewDraws) {
  REQUIRE_GL(MakeModule(true));
  MakeCamera({0, 5, -30}, {0, 0, 0});
  auto mat = Material::Create("Shared", Color::Gray());
  for (int i = 0; i < 50; ++i) {
    GameObject* b = CreatePrimitive(PrimitiveType::Cube);
    // A grid of ten columns and five rows. The second division is on whole numbers, so i = 37
    // gives x = 2 and z = 3.
    b->transform()->set_position({float(i % 10) - 5, 0, float(i / 10)});
    b->GetComponent<MeshRenderer>()->set_sharedMaterial(mat);
  }
  Frame();
  // All 50 boxes must be drawn, or culling could explain the low number of draw calls.
  EXPECT_EQ(render->stats().renderersDrawn, 50);
  EXPECT_LE(render->stats().drawCalls, 2);
  render->SetBatching(false);
  Frame();
  // Without batching each of the 50 boxes needs a draw call of its own.
  EXPECT_GE(render->stats().drawCalls, 50);
}

}  // namespace
}  // namespace render_test
