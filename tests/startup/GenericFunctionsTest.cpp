/*
 * Checks the helpers of GenericFunctionsScript, from plain conversions to searches that need a
 * world. Record filling, time texts, number separators and colours work on values alone. The tree
 * tests build small object trees in a world, and GroundProbe adds the physics module because
 * GetParentBelow casts a ray. One tree repeats the name X so that the result shows the search
 * order.
 */
#include "game/data/DataRecord.h"
#include "game/data/GenericFunctionsScript.h"
#include "tests/startup/StartUpFixture.h"

using namespace engine;
using namespace gorsan;

namespace gorsan {
enum class KIND { Light, Heavy };
GORSAN_ENUM_NAMES(KIND, Light, Heavy)
}  // namespace gorsan

namespace {

struct SampleRecord {
  bool flag = false;
  int count = 3;
  float speed = 1.5f;
  std::string name = "none";
  std::vector<std::string> names;
  Vector3 offset{0};
  Vector2 size{0};
  KIND kind = KIND::Light;
  GORSAN_FIELDS(flag, count, speed, name, names, offset, size, kind)
};

TEST(GenericFunctions, RecordsFillByFieldNameAndKeepDefaults) {
  auto d = DicDictionary::Make();
  TextLoader::LoadText("r [#flag:true,#count:7,#unknown:1]\n", d);
  // Lists go through a second key: a list cannot sit inside a dictionary value on one line.
  TextLoader::LoadText("offset [1.0, 2.0, 3.0]\nsize [4.0, 5.0]\nkind Heavy\nname Tank\nnames [x, y]\n", d);
  DicDictionary& r = d->At("r").d();
  for (const char* k : {"offset", "size", "kind", "name", "names"}) r.Set(k, d->At(k));
  SampleRecord rec;
  GenericFunctionsScript::ParseDictionaryToClass(r, rec);
  EXPECT_TRUE(rec.flag);
  EXPECT_EQ(rec.count, 7);
  EXPECT_FLOAT_EQ(rec.speed, 1.5f);  // no key: default kept
  EXPECT_EQ(rec.name, "Tank");
  EXPECT_EQ(rec.names, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(rec.offset, Vector3(1, 2, 3));
  EXPECT_EQ(rec.size, Vector2(4, 5));
  EXPECT_EQ(rec.kind, KIND::Heavy);
}

TEST(GenericFunctions, WrongTypesAndUnknownEnumNamesAreErrorsOfTheData) {
  SampleRecord rec;
  DicDictionary d;
  // DicEntry(2) is an int, and a float field does not widen it: the data must write 2.0.
  d.Set("speed", DicEntry(2));
  EXPECT_THROW(GenericFunctionsScript::ParseDictionaryToClass(d, rec), DataTextError);
  DicDictionary e;
  e.Set("kind", DicEntry("Medium"));
  EXPECT_THROW(GenericFunctionsScript::ParseDictionaryToClass(e, rec), DataTextError);
}

// Seconds are cut, not rounded, and held between 0:00 and 9:59: 190 is 3 * 60 + 10 and gives 3:10,
// 599.5 gives 9:59, and so does 600.
TEST(GenericFunctions, TimeAndNumberTexts) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{0.9f, "0:00"}, {5, "0:05"}, {65, "1:05"},  {190, "3:10"},
               {599.5f, "9:59"}, {600, "9:59"}, {-10, "0:00"}, {-0.5f, "0:00"}};
  for (const auto& c : cases) EXPECT_EQ(GenericFunctionsScript::ConvertTimeToStringMSS(c.seconds), c.text);
  // An int argument counts milliseconds: 65000 is 65 seconds. As a float the same number would be
  // held at 9:59.
  EXPECT_EQ(GenericFunctionsScript::ConvertTimeToStringMSS(65000), "1:05");
  EXPECT_EQ(GenericFunctionsScript::AddSeparatorInInt(1000, ","), "1,000");
  EXPECT_EQ(GenericFunctionsScript::AddSeparatorInInt(100, ","), "100");
  EXPECT_EQ(GenericFunctionsScript::AddSeparatorInInt(1234567, "."), "1.234.567");
}

// Ints are read as 0 to 255 and scaled, floats are taken as they are, and a list of three gets
// alpha 1.
TEST(GenericFunctions, ColoursFromIntsOrFloats) {
  DicList ints{DicEntry(255), DicEntry(0), DicEntry(0)};
  Color red = GenericFunctionsScript::ColorFromList(ints);
  EXPECT_FLOAT_EQ(red.r, 1.0f);
  EXPECT_FLOAT_EQ(red.a, 1.0f);
  DicList floats{DicEntry(1.0f), DicEntry(0.0f), DicEntry(0.0f), DicEntry(0.5f)};
  EXPECT_FLOAT_EQ(GenericFunctionsScript::ColorFromList(floats).a, 0.5f);
}

class TreeSearch : public gorsan_test::WorldFixture {};

// Root has the children A, B and X, and A and B each hold an X of their own. FindChild starts at
// the last child, so it gives Root's own X; Search gives the X under A, the first one met going
// forward and deep.
TEST_F(TreeSearch, FindChildSearchesLastChildDeepFirst) {
  GameObject* root = world->CreateObject("Root");
  GameObject* a = world->CreateObject("A", root);
  GameObject* deepX = world->CreateObject("X", a);
  GameObject* b = world->CreateObject("B", root);
  GameObject* bx = world->CreateObject("X", b);
  world->CreateObject("X", root);
  // Children last to first, each child's subtree before the child itself.
  EXPECT_EQ(GenericFunctionsScript::FindChildSimple(root, "X")->transform()->parent(), root->transform());
  GameObject* found = GenericFunctionsScript::FindChild(root, "X");
  EXPECT_EQ(found->transform()->parent(), root->transform());  // the last child is X itself
  EXPECT_EQ(GenericFunctionsScript::FindChild(b, "X"), bx);
  EXPECT_EQ(GenericFunctionsScript::Search(root->transform(), "X"), deepX->transform());
  EXPECT_EQ(GenericFunctionsScript::FindChild(nullptr, "X"), nullptr);
  b->layer = 15;
  bx->layer = 15;
  // The climb from bx stops at b because Root was not put in layer 15.
  EXPECT_EQ(GenericFunctionsScript::FindTopParentInCurrentLayer(bx, 15), b);
}

}  // namespace

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "game/camera/SceneObjectExtensions.h"

using namespace gorsan;

namespace {

class GroundProbe : public gorsan_test::WorldFixture {
 protected:
  // Physics is static because it runs while the members are still being built; the base, and with
  // it AddModules, is ready by then.
  GroundProbe() : physics(*AddModules(Physics()).physics) {}
  engine::PhysicsModule& physics;

 private:
  static engine::WorldSetup Physics() {
    engine::WorldSetup setup;
    setup.physics = true;
    return setup;
  }

 protected:
};

// The roof is 1 high around y 10, so its top lies at 10.5 and the first point is exactly on it.
// From 40 the ray has 29.5 to go; from 200 it would need 189.5.
TEST_F(GroundProbe, ParentBelowIsWhatARayStraightDownHits) {
  GameObject* roof = world->CreateObject("Roof");
  roof->transform()->set_position({0, 10, 0});
  roof->AddComponent<BoxCollider>()->set_size({4, 1, 4});
  physics.SyncTransforms();
  EXPECT_EQ(GenericFunctionsScript::GetParentBelow({0, 10.5f, 0}), roof->transform());  // standing on it
  EXPECT_EQ(GenericFunctionsScript::GetParentBelow({0, 40, 0}), roof->transform());
  EXPECT_EQ(GenericFunctionsScript::GetParentBelow({20, 40, 0}), nullptr);
  EXPECT_EQ(GenericFunctionsScript::GetParentBelow({0, 200, 0}), nullptr);  // more than 100 above
}

TEST_F(GroundProbe, LayersAndParentsOfWholeTrees) {
  GameObject* car = world->CreateObject("Car");
  GameObject* wheel = world->CreateObject("Wheel", car);
  GameObject* nut = world->CreateObject("Nut", wheel);
  SceneObjectExtensions::SetLayerRecursively(car, 15);
  EXPECT_EQ(nut->layer, 15);
  // The whole tree is taken apart, not just the first level: Wheel and Nut both come back, and Nut
  // no longer hangs on Wheel.
  auto loose = SceneObjectExtensions::UnparentChildren(car);
  EXPECT_EQ(loose.size(), 2u);
  EXPECT_EQ(nut->transform()->parent(), nullptr);
  EXPECT_EQ(car->transform()->childCount(), 0);
}

}  // namespace
