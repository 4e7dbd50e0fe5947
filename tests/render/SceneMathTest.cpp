// Camera conversions and bounds: the maths every pick, HUD marker and cull depends on.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BoundsMath.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/render/RenderFixture.h"

using namespace engine;

namespace render_test {
namespace {

// Checks camera conversions, frustum tests, primitive meshes and renderer bounds by numbers alone,
// with no render module and no frame drawn. With no module to set the screen size, the conversion
// tests write Screen::width and Screen::height themselves before they use a camera. The bounds
// tests change a transform or mesh and ask the renderer again, with no frame in between.
class CameraMathTest : public RenderFixture {};

TEST_F(CameraMathTest, WorldScreenAndRayRoundTrip) {
  Screen::width = 800;
  Screen::height = 600;
  Camera* cam = MakeCamera({0, 2, -10}, {0, 2, 0});
  // Straight ahead lands in the middle, at its distance.
  Vector3 s = cam->WorldToScreenPoint({0, 2, 0});
  EXPECT_NEAR(s.x, 400, 0.5f);
  EXPECT_NEAR(s.y, 300, 0.5f);
  EXPECT_NEAR(s.z, 10, 1e-3f);
  // Right in the world is right on screen; up is up (origin bottom-left).
  EXPECT_GT(cam->WorldToScreenPoint({1, 2, 0}).x, 400);
  EXPECT_GT(cam->WorldToScreenPoint({0, 3, 0}).y, 300);
  // Behind the camera the depth is negative.
  EXPECT_LT(cam->WorldToScreenPoint({0, 2, -20}).z, 0);

  const Vector3 points[] = {{3, 1, 5}, {-4, 6, 20}, {0.5f, -1, 2}};
  for (Vector3 p : points) {
    Vector3 sp = cam->WorldToScreenPoint(p);
    // sp.z still holds the distance in front of the camera. ScreenToWorldPoint needs it, as x and
    // y alone fix only a line of possible points.
    Vector3 back = cam->ScreenToWorldPoint(sp);
    EXPECT_NEAR(Vec3::Distance(back, p), 0, 1e-3f);
    Ray r = cam->ScreenPointToRay(sp);
    // The point on the ray nearest to p. The dot product is a distance along the ray only because
    // the direction has length 1; if the ray passes through p, this point is p itself.
    Vector3 onRay = r.origin + r.direction * glm::dot(p - r.origin, r.direction);
    EXPECT_NEAR(Vec3::Distance(onRay, p), 0, 1e-3f);
  }
  Vector3 vp = cam->WorldToViewportPoint({0, 2, 0});
  EXPECT_NEAR(vp.x, 0.5f, 1e-4f);
  EXPECT_NEAR(cam->ViewportToScreenPoint({1, 1, 0}).x, 800, 1e-3f);
}

TEST_F(CameraMathTest, ViewportRectAndOrthographic) {
  Screen::width = 800;
  Screen::height = 600;
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  cam->rect = {0.5f, 0, 0.5f, 1};
  Rect pr = cam->pixelRect();
  EXPECT_FLOAT_EQ(pr.x, 400);
  EXPECT_FLOAT_EQ(pr.width, 400);
  // The camera has the right half of the screen: it starts at 400 and is 400 wide, so its middle
  // is at 400 + 200 = 600.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 0}).x, 600, 0.5f);
  cam->rect = {0, 0, 1, 1};
  cam->orthographic = true;
  cam->orthographicSize = 5;
  // The top edge of the view is orthographicSize above the centre, at any depth.
  EXPECT_NEAR(cam->WorldToViewportPoint({0, 5, 30}).y, 1.0f, 1e-4f);
  // Orthographic rays are parallel and differ only in where they start. Viewport height 1.0 is the
  // top edge, so this one starts 5 above the camera.
  Ray r = cam->ViewportPointToRay({0.5f, 1.0f, 0});
  EXPECT_NEAR(r.origin.y, 5, 1e-3f);
  EXPECT_NEAR(glm::dot(r.direction, Vec3::forward), 1, 1e-4f);
}

TEST_F(CameraMathTest, MainCameraPrefersTagThenDepth) {
  Camera* a = MakeCamera({0, 0, 0}, {0, 0, 1});
  Camera* b = MakeCamera({0, 0, 0}, {0, 0, 1});
  a->depth = 5;
  b->depth = -1;
  // With neither camera tagged, the lower depth wins: -1 before 5.
  EXPECT_EQ(Camera::main(), b);
  a->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), a);
  // A disabled camera is passed over even when it has the tag, so the choice falls back to b.
  a->set_enabled(false);
  EXPECT_EQ(Camera::main(), b);
}

TEST(BoundsMath, FrustumKeepsWhatIsInFrontOnly) {
  Matrix4x4 vp = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
  Frustum f(vp);  // GL camera at the origin looking down -Z
  EXPECT_TRUE(f.Intersects(Bounds({0, 0, -10}, {1, 1, 1})));
  EXPECT_FALSE(f.Intersects(Bounds({0, 0, 10}, {1, 1, 1})));
  EXPECT_FALSE(f.Intersects(Bounds({0, 0, -150}, {1, 1, 1})));
  // With a 60 degree view and a square aspect, the view reaches only about 5.8 to each side at
  // depth 10, so x = 50 is far outside.
  EXPECT_FALSE(f.Intersects(Bounds({50, 0, -10}, {1, 1, 1})));
  // The centre is past the far plane at 100 but the near side is not, and a box partly inside must
  // be kept.
  EXPECT_TRUE(f.Intersects(Bounds({0, 0, -100.2f}, {1, 1, 1})));  // straddles the far plane
}

TEST(Primitives, UnitSizesAndOutwardFaces) {
  // size is the full width, height and depth, not half of it. Round shapes are built from flat
  // faces and may fall a little short, hence the tolerance of 0.02.
  struct Case {
    PrimitiveType type;
    Vector3 size;
  } cases[] = {{PrimitiveType::Cube, {1, 1, 1}},   {PrimitiveType::Sphere, {1, 1, 1}},
               {PrimitiveType::Capsule, {1, 2, 1}}, {PrimitiveType::Cylinder, {1, 2, 1}},
               {PrimitiveType::Cone, {1, 1, 1}},    {PrimitiveType::Plane, {10, 0, 10}},
               {PrimitiveType::Quad, {1, 1, 0}}};
  for (const auto& c : cases) {
    MeshPtr m = Primitives::Shared(c.type);
    SCOPED_TRACE(m->name);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(m->bounds().size()[i], c.size[i], 0.02f);
    // The loop below reads three indices at a time, so a count that is not a multiple of 3 would
    // run past the end.
    ASSERT_EQ(m->triangles.size() % 3, 0u);
    // Every face's winding agrees with its normal (what back-face culling relies on).
    for (size_t t = 0; t < m->triangles.size(); t += 3) {
      Vector3 a = m->vertices[m->triangles[t]], b = m->vertices[m->triangles[t + 1]],
              cc = m->vertices[m->triangles[t + 2]];
      // The order of the corners decides which way the cross product points, and a positive dot
      // product puts it on the normal's side. A triangle with no area gives 0 and fails too.
      ASSERT_GT(glm::dot(glm::cross(b - a, cc - a), m->normals[m->triangles[t]]), 0.0f);
    }
  }
}

TEST_F(CameraMathTest, RendererBoundsFollowTheTransform) {
  GameObject* go = CreatePrimitive(PrimitiveType::Cube);
  go->transform()->set_position({10, 0, 0});
  go->transform()->set_localScale({2, 4, 2});
  go->transform()->set_eulerAngles({0, 45, 0});
  Bounds b = go->GetComponent<MeshRenderer>()->bounds();
  EXPECT_NEAR(b.center.x, 10, 1e-4f);
  EXPECT_NEAR(b.extents.y, 2, 1e-4f);
  // The box is 2 by 2 seen from above. Turned by 45 degrees, it reaches half its diagonal along x,
  // which is the square root of 2.
  EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-3f);
}

// Bounds are kept between frames; each of these changes must show in the next query.
TEST_F(CameraMathTest, KeptRendererBoundsFollowEveryChange) {
  GameObject* parent = world->CreateObject("Parent");
  GameObject* go = CreatePrimitive(PrimitiveType::Cube);
  go->transform()->SetParent(parent->transform(), false);
  auto* mr = go->GetComponent<MeshRenderer>();
  // A copy, so that enlarging it leaves the cube's own mesh as it was. Three times the size makes
  // the half size 1.5, or 3 under the parent's scale of 2.
  auto bigMesh = std::make_shared<Mesh>(*mr->mesh);
  for (auto& v : bigMesh->vertices) v *= 3.0f;
  bigMesh->RecalculateBounds();
  // The changes add up, so the order of the cases matters. Once the parent's scale is 2, the
  // child's local x of 1 lands at 2, and raising the vertices by 1 raises the centre by 2, from 5
  // to 7.
  struct Case {
    const char* change;
    std::function<void()> apply;
    Vector3 center, extents;
  } cases[] = {
      {"own move", [&] { go->transform()->set_localPosition({1, 0, 0}); }, {1, 0, 0}, {0.5f, 0.5f, 0.5f}},
      {"parent move", [&] { parent->transform()->set_position({0, 5, 0}); }, {1, 5, 0}, {0.5f, 0.5f, 0.5f}},
      {"parent scale", [&] { parent->transform()->set_localScale({2, 2, 2}); }, {2, 5, 0}, {1, 1, 1}},
      {"another mesh", [&] { mr->mesh = bigMesh; }, {2, 5, 0}, {3, 3, 3}},
      {"mesh edited", [&] {
         for (auto& v : bigMesh->vertices) v.y += 1.0f;
         bigMesh->RecalculateBounds();
       }, {2, 7, 0}, {3, 3, 3}},
      {"parent moved twice unread", [&] {
         // The second move comes when the kept bounds are already out of date and nobody has read
         // them; it must count as well.
         parent->transform()->set_position({0, 0, 0});
         parent->transform()->set_position({0, -5, 0});
       }, {2, -3, 0}, {3, 3, 3}},
  };
  // This first read fills the kept bounds, so the first change has an old value to replace.
  mr->bounds();
  for (const Case& c : cases) {
    c.apply();
    Bounds b = mr->bounds();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(b.center[i], c.center[i], 1e-4f) << c.change;
      EXPECT_NEAR(b.extents[i], c.extents[i], 1e-4f) << c.change;
    }
  }
}

}  // namespace
}  // namespace render_test
