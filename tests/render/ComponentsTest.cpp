// Materials, particles, quality levels and visibility: the parts game code leans on, checked
// with the null back end where no drawing is involved.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "tests/render/RenderFixture.h"

using namespace engine;

namespace render_test {
namespace {

class ComponentsTest : public RenderFixture {};

// A fill leaves every pixel as setting it one by one would, grey or coloured, on any size.
TEST(TextureFill, EveryPixelIsTheColourSetOneByOne) {
  // The last colour has four different channel values, so swapped channels would show; in the
  // first two they could not.
  const Color colours[] = {Color::Clear(), Color::White(), Color::Red(), {0.2f, 0.4f, 0.61f, 0.8f}};
  // Sizes that are not square catch a width and height taken the wrong way round.
  const int sizes[][2] = {{1, 1}, {3, 5}, {7, 2}, {64, 33}};
  for (const Color& c : colours)
    for (const auto& size : sizes) {
      Texture filled(size[0], size[1]), byPixel(size[0], size[1]);
      // Read before the fill, since the fill must raise it to mark the pixels as changed.
      const uint32_t before = filled.version();
      filled.Fill(c);
      for (int y = 0; y < size[1]; ++y)
        for (int x = 0; x < size[0]; ++x) byPixel.SetPixel(x, y, c);
      EXPECT_EQ(filled.pixels(), byPixel.pixels()) << size[0] << "x" << size[1] << " " << c.r << "," << c.a;
      EXPECT_GT(filled.version(), before);
    }
}

TEST_F(ComponentsTest, MaterialIsSharedUntilACopyIsAskedFor) {
  auto shared = Material::Create("Paint", Color::Red());
  GameObject* a = CreatePrimitive(PrimitiveType::Cube);
  GameObject* b = CreatePrimitive(PrimitiveType::Cube);
  auto* ra = a->GetComponent<MeshRenderer>();
  auto* rb = b->GetComponent<MeshRenderer>();
  ra->set_sharedMaterial(shared);
  rb->set_sharedMaterial(shared);
  // The first call to material() gives this renderer its own copy and installs it as its shared
  // material, so the paint used by b stays red.
  ra->material()->color = Color::Blue();
  EXPECT_EQ(shared->color, Color::Red());
  EXPECT_EQ(rb->sharedMaterial(), shared);
  EXPECT_NE(ra->sharedMaterial(), shared);
  EXPECT_EQ(ra->material(), ra->material());  // one copy, not one per call
  // A clone shares the copy until it asks for its own.
  GameObject* c = world->Instantiate(a);
  auto* rc = c->GetComponent<MeshRenderer>();
  EXPECT_EQ(rc->sharedMaterial(), ra->sharedMaterial());
  // The clone still shares a's blue copy here, so asking for its own must split the two before the
  // colour is written.
  rc->material()->color = Color::Green();
  EXPECT_EQ(ra->material()->color, Color::Blue());
}

TEST_F(ComponentsTest, ParticlesEmitAgeAndDie) {
  ASSERT_TRUE(MakeModule(false));
  GameObject* go = world->CreateObject("Sparks");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  // With no emission over time, the particles counted below come from Emit alone.
  ps->rateOverTime = 0;
  ps->startLifetime = 0.5f;
  ps->startSpeed = 0.0f;
  ps->gravityModifier = 1.0f;
  ps->maxParticles = 8;
  ps->Stop();  // it started playing when added
  EXPECT_FALSE(ps->IsAlive());
  ps->Emit(20);
  EXPECT_EQ(ps->particleCount(), 8);  // capped
  EXPECT_TRUE(ps->IsAlive());
  // 0.2 s is inside the 0.5 s lifetime. The start speed is 0, so any drop below y = 0 comes from
  // gravity.
  Step(10, 0.02f);
  ASSERT_GT(ps->particleCount(), 0);
  EXPECT_LT(ps->particles()[0].position.y, 0.0f);  // gravity pulls down
  // Brings the age to 0.8 s, past the lifetime, and a stopped system adds no new particles.
  Step(30, 0.02f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ComponentsTest, ParticleEmissionRateStopAndChildren) {
  ASSERT_TRUE(MakeModule(false));
  GameObject* go = world->CreateObject("Fire");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->rateOverTime = 50;
  // Far longer than the test runs, so the count shows emission alone: 50 per second for one second
  // gives 50.
  ps->startLifetime = 10.0f;
  GameObject* child = world->CreateObject("Smoke", go);
  auto* smoke = child->AddComponent<ParticleSystem>();
  smoke->playOnAwake = false;
  smoke->rateOverTime = 0;
  Step(50, 0.02f);  // one second
  EXPECT_NEAR(ps->particleCount(), 50, 2);
  // Halts new particles but neither removes the old ones nor stops the system, hence the unchanged
  // count after ten more steps.
  ps->emissionEnabled = false;
  Step(10, 0.02f);
  EXPECT_NEAR(ps->particleCount(), 50, 2);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());  // particles left
  ps->Clear();
  EXPECT_FALSE(ps->IsAlive());
  // The parent is empty by now, so only a check that includes children can find anything alive.
  smoke->Emit(3);
  EXPECT_TRUE(ps->IsAlive(true));
  EXPECT_FALSE(ps->IsAlive(false));
  // A non-looping system stops by itself after its duration.
  ps->loop = false;
  ps->duration = 0.2f;
  ps->emissionEnabled = true;
  ps->Play(false);
  // 0.3 s, just past the 0.2 s duration.
  Step(15, 0.02f);
  EXPECT_FALSE(ps->isPlaying());
}

// Counts the calls instead of keeping a flag, so a test can tell one call per change from one per
// frame.
class VisibilityCounter : public Behaviour {
  GORSAN_CLONEABLE(VisibilityCounter)
 public:
  int visible = 0, invisible = 0;
  void OnBecameVisible() override { ++visible; }
  void OnBecameInvisible() override { ++invisible; }
};

TEST_F(ComponentsTest, BecameVisibleAndInvisibleWhenDrawn) {
  REQUIRE_GL(MakeModule(true));
  MakeCamera({0, 0, -10}, {0, 0, 0});
  GameObject* box = CreatePrimitive(PrimitiveType::Cube);
  auto* counter = box->AddComponent<VisibilityCounter>();
  auto* r = box->GetComponent<MeshRenderer>();
  // Three drawn frames but one call: the callback marks the change, not each frame in view.
  Step(3);
  EXPECT_TRUE(r->isVisible());
  EXPECT_EQ(counter->visible, 1);
  box->transform()->set_position({0, 0, -50});  // behind the camera
  Step(2);
  EXPECT_FALSE(r->isVisible());
  EXPECT_EQ(counter->invisible, 1);
  box->transform()->set_position({0, 0, 0});
  Step();
  EXPECT_EQ(counter->visible, 2);
  r->set_enabled(false);  // a disabled renderer is not seen
  // No step comes between, so disabling the renderer must report the loss at once and not wait for
  // the next frame.
  EXPECT_EQ(counter->invisible, 2);
  Step();
  EXPECT_EQ(counter->visible, 2);
}

// Headless runs draw nothing, so they neither cull nor report anything seen.
TEST_F(ComponentsTest, TheNullBackEndBuildsNoDrawingLists) {
  ASSERT_TRUE(MakeModule(false));
  MakeCamera({0, 0, -10}, {0, 0, 0});
  GameObject* box = CreatePrimitive(PrimitiveType::Cube);
  auto* counter = box->AddComponent<VisibilityCounter>();
  Step(3);
  EXPECT_FALSE(box->GetComponent<MeshRenderer>()->isVisible());
  EXPECT_EQ(counter->visible, 0);
  // A culled renderer would count here too, so a sum of zero shows that the renderers were not
  // even considered.
  EXPECT_EQ(render->stats().renderersDrawn + render->stats().renderersCulled, 0);
}

TEST_F(ComponentsTest, CullingMaskAndLayerDistances) {
  REQUIRE_GL(MakeModule(true));
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 1});
  GameObject* near = CreatePrimitive(PrimitiveType::Cube);
  near->transform()->set_position({0, 0, 10});
  near->layer = 11;
  GameObject* far = CreatePrimitive(PrimitiveType::Cube);
  far->transform()->set_position({0, 0, 200});
  far->layer = 11;
  // Both cubes are on layer 11. A distance of 0 sets no limit, so the cube at 200 is seen; 150
  // drops it and keeps the one at 10; a mask without bit 11 hides both.
  struct Case {
    int mask;
    float distance;
    bool nearSeen, farSeen;
  } cases[] = {{-1, 0, true, true}, {-1, 150, true, false}, {~(1 << 11), 0, false, false}};
  for (const auto& c : cases) {
    cam->cullingMask = c.mask;
    cam->layerCullDistances[11] = c.distance;
    // Visibility is worked out while drawing, so the new mask and distance take effect with this
    // frame.
    Step();
    EXPECT_EQ(near->GetComponent<MeshRenderer>()->isVisible(), c.nearSeen) << c.mask << " " << c.distance;
    EXPECT_EQ(far->GetComponent<MeshRenderer>()->isVisible(), c.farSeen) << c.mask << " " << c.distance;
  }
}

TEST_F(ComponentsTest, QualityLevelsByName) {
  const auto& n = QualitySettings::names();
  ASSERT_EQ(n.size(), 6u);
  EXPECT_EQ(QualitySettings::currentName(), "Fantastic");
  for (const char* name : {"Fastest", "Simple", "Fantastic", "WebGLFastest", "WebGLSimple", "WebGLFantastic"})
    EXPECT_TRUE(QualitySettings::SetQualityLevel(name)) << name;
  // An unknown name must be refused and leave the level as it was, which is the last one set by
  // the loop above.
  EXPECT_FALSE(QualitySettings::SetQualityLevel(std::string("Ultra")));
  EXPECT_EQ(QualitySettings::currentName(), "WebGLFantastic");
  QualitySettings::SetQualityLevel(std::string("Fastest"));
  // This reference is used after the level changes again, so current() must refer to the level's
  // own entry. If it were one slot rewritten on each change, the comparison below would be of a
  // value with itself.
  const QualityLevel& fast = QualitySettings::current();
  QualitySettings::SetQualityLevel(std::string("Fantastic"));
  EXPECT_LT(fast.pixelLightCount, QualitySettings::current().pixelLightCount);
  EXPECT_FALSE(fast.imageEffectsAllowed);
}

TEST_F(ComponentsTest, TrailDropsAndForgetsPoints) {
  ASSERT_TRUE(MakeModule(false));
  GameObject* go = world->CreateObject("Rocket");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  // Each move of 1 m exceeds the 0.1 minimum and so adds a point. The ten steps take 0.2 s, less
  // than the 0.5 s a point lives, so none is lost yet.
  for (int i = 0; i < 10; ++i) {
    go->transform()->set_position({0, 0, float(i)});
    Step(1, 0.02f);
  }
  EXPECT_EQ(trail->positionCount(), 10);
  Step(40, 0.02f);  // standing still: old points expire
  // 0.8 s have passed, so the old points are gone; one may remain at the place where the object
  // stands.
  EXPECT_LE(trail->positionCount(), 1);
}

// Trails are ticked from their own list: copies join it, disabled and destroyed ones leave it.
TEST_F(ComponentsTest, EveryLiveTrailIsTickedOnce) {
  ASSERT_TRUE(MakeModule(false));
  GameObject* a = world->CreateObject("RocketA");
  a->AddComponent<TrailRenderer>()->minVertexDistance = 0.1f;
  GameObject* b = world->Instantiate(a);
  GameObject* c = world->Instantiate(a);
  std::vector<GameObject*> moving = {a, b, c};
  auto move = [&](float z) {
    for (GameObject* go : moving) go->transform()->set_position({0, 0, z});
    Step(1, 0.02f);
  };
  move(0);
  // Disabled after its first point, so the next two moves must add nothing to it, yet the point it
  // has stays.
  b->GetComponent<TrailRenderer>()->set_enabled(false);
  world->Destroy(c);
  // The destroyed copy must leave this list too, as move() would otherwise go on using its
  // pointer.
  moving.pop_back();
  move(1);
  move(2);
  EXPECT_EQ(a->GetComponent<TrailRenderer>()->positionCount(), 3);
  EXPECT_EQ(b->GetComponent<TrailRenderer>()->positionCount(), 1);
  b->GetComponent<TrailRenderer>()->set_enabled(true);
  move(3);
  EXPECT_EQ(a->GetComponent<TrailRenderer>()->positionCount(), 4);
  // The points at 0 and 3: the moves made while disabled are not filled in afterwards.
  EXPECT_EQ(b->GetComponent<TrailRenderer>()->positionCount(), 2);
}

}  // namespace
}  // namespace render_test
