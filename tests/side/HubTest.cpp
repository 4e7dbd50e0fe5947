// The city hub: boats float, cars are taken with G, paths sample safely, fades go back to the
// hub, flip-books cycle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "game/side/common/ObjectAnimator.h"
#include "game/side/common/ScreenFade.h"
#include "game/side/common/SideScenes.h"
#include "game/side/hub/Boat.h"
#include "game/side/hub/CarPath.h"
#include "game/side/hub/CityManager.h"
#include "game/side/hub/HubCar.h"
#include "game/side/hub/PlayerUiActivator.h"
#include "game/side/hub/RoadGame.h"
#include "game/side/hub/VehicleActivators.h"
#include "tests/side/SideFixture.h"

using namespace engine;
using namespace gorsan;

namespace {

class Hub : public gorsan_test::SideFixture {
 protected:
  // Render settings are static, so they are put back here to keep one test's changes out of the
  // next.
  ~Hub() override { RenderSettings::Reset(); }
  GameObject* Water(float top) {
    // The box is 10 high and centred 5 below the wanted surface, so a top of 0 gives water from
    // -10 up to 0.
    GameObject* w = Box({0, top - 5, 0}, {100, 10, 100}, 4);
    w->AddComponent<CityWater>();
    return w;
  }
  Boat* MakeBoat(Vector3 at) {
    GameObject* go = world->CreateObject("Boat");
    go->transform()->set_position(at);
    auto* c = go->AddComponent<BoxCollider>();
    c->set_size({3, 1.4f, 6});
    go->AddComponent<Rigidbody>();
    auto* b = go->AddComponent<Boat>();
    // With control off, the boat is left to weight and buoyancy, and input plays no part.
    b->canControl = false;
    return b;
  }
};

TEST_F(Hub, ABoatAtRestFloatsWhereItsBuoyancyCarriesItsWeight) {
  Water(0.0f);
  Boat* boat = MakeBoat({0, 1.5f, 0});
  for (int i = 0; i < 1500; ++i) world->RunFrame(0.02f);  // 30 s to settle
  // Weight 3000 against 9000 x submersion: a third under, the centre half a unit above the top.
  EXPECT_NEAR(boat->Submersion(), 1.0f / 3.0f, 0.02f);
  EXPECT_NEAR(boat->transform()->position().y, 0.5f, 0.06f);
  // A low speed shows that the boat has come to rest and is not just passing through the right
  // height.
  EXPECT_LT(Vec3::Magnitude(boat->gameObject()->GetComponent<Rigidbody>()->velocity()), 0.1f);
}

TEST_F(Hub, ABoatOutOfTheWaterGetsNoForcesAtAll) {
  Physics::gravity = Vec3::zero;  // so only the boat's own forces could move it
  Boat* boat = MakeBoat({0, 1, 0});
  for (int i = 0; i < 50; ++i) world->RunFrame(0.02f);
  // No water was made, so the boat finds none, its submersion stays 0 and there is nothing to push
  // it.
  EXPECT_EQ(boat->water.get(), nullptr);
  EXPECT_EQ(boat->gameObject()->GetComponent<Rigidbody>()->velocity(), Vec3::zero);
  EXPECT_FLOAT_EQ(boat->Submersion(), 0.0f);
}

TEST_F(Hub, GNextToTwoCarsTakesBothAndTheCarHintHidesWhileDriving) {
  auto* manager = world->CreateObject("CityManager")->AddComponent<CityManager>();
  GameObject* player = Box({0, 1, 0}, {0.8f, 2, 0.8f}, 9);
  auto* activator = player->AddComponent<PlayerUiActivator>();
  // The masks must match the layers of the boxes: the cars are on 20 and the player on 9, and each
  // side looks for the other by layer.
  activator->carLayer = Layers::Bit(20);
  activator->manager = manager;
  manager->activator = activator;
  manager->player = player;
  GameObject* hint = world->CreateObject("CarHint");
  manager->carUiText = hint;
  VehicleActivator* cars[2];
  for (int i = 0; i < 2; ++i) {
    // The cars stand at x = -2 and x = 2 with the player midway, so both are in reach at once.
    GameObject* car = Box({i ? 2.0f : -2.0f, 1, 0}, {1.5f, 1.5f, 3}, 20);
    // The controller starts disabled and getting in enables it, so its enabled flag shows whether
    // the car is being driven.
    car->AddComponent<HubCarController>()->set_enabled(false);
    cars[i] = car->AddComponent<VehicleActivator>();
    // The indices are 0 and 5, not 0 and 1, so the inCar checks show that the slot comes from
    // carIndex and not from the order of creation.
    cars[i]->carIndex = i * 5;
    cars[i]->manager = manager;
    cars[i]->player = player;
    cars[i]->playerLayer = Layers::Bit(9);
    cars[i]->exitPoint = world->CreateObject("Exit", car)->transform();
  }
  Frame();
  Frame();
  EXPECT_TRUE(hint->activeSelf());
  Key(KeyCode::G, true);
  Frame();
  Frame();
  // G has been down for two frames and the player is still inside, so holding the key does not
  // toggle in and out.
  EXPECT_TRUE(manager->inCar[0]);
  EXPECT_TRUE(manager->inCar[5]);
  EXPECT_TRUE(manager->insideCar);
  EXPECT_TRUE(cars[0]->gameObject()->GetComponent<HubCarController>()->enabled());
  EXPECT_FALSE(hint->activeSelf()) << "no hint to get in while driving";
  EXPECT_FALSE(player->activeSelf()) << "the player rides along, hidden";
  // G is let go for a frame so that the next press counts as a new one.
  Key(KeyCode::G, false);
  Frame();
  Key(KeyCode::G, true);
  Frame();
  Frame();
  // A single press leaves both cars, just as a single press took both.
  EXPECT_FALSE(manager->insideCar);
  EXPECT_FALSE(cars[1]->gameObject()->GetComponent<HubCarController>()->enabled());
  EXPECT_TRUE(player->activeSelf());
}

TEST_F(Hub, PAtACabinetLoadsItsGameAndRemembersTheHubToComeBackTo) {
  int built = 0;
  world->RegisterScene("CityHub", 2, [](World&) {});
  world->RegisterScene("WaveShooter", 20, [&built](World&) { ++built; });
  auto* manager = world->CreateObject("CityManager")->AddComponent<CityManager>();
  GameObject* player = Box({0, 1, 0}, {0.8f, 2, 0.8f}, 9);
  auto* activator = player->AddComponent<PlayerUiActivator>();
  activator->arcadeCabLayer = Layers::Bit(22);
  activator->manager = manager;
  manager->activator = activator;
  GameObject* cab = Box({1.5f, 1, 0}, {1, 2, 1}, 22);
  auto* c = cab->AddComponent<ArcadeCabinet>();
  c->scene = "WaveShooter";
  Box({-6, 1, 0}, {1, 2, 1}, 22)->AddComponent<ArcadeCabinet>()->scene = "SpriteScene";  // out of reach
  // A wrong name is put in first, so the check at the end proves that loading a game overwrites
  // it.
  SideScenes::returnScene = "Nowhere";
  Frame();
  Frame();
  EXPECT_TRUE(activator->inArcadeCabRange);
  // Being in range only notes which level to load; the scene is not built until P is pressed.
  EXPECT_EQ(manager->levelForLoad, "WaveShooter");
  Key(KeyCode::P, true);
  Frame();
  Frame();
  // P stays down for two frames, yet the scene is built only once.
  EXPECT_EQ(built, 1);
  EXPECT_EQ(SideScenes::returnScene, "CityHub");
}

TEST_F(Hub, CurveNodesSampleTheirBendAndOneTurnPointIsTheNodeItself) {
  GameObject* parent = world->CreateObject("Nodes");
  GameObject* a = world->CreateObject("A", parent);
  GameObject* b = world->CreateObject("B", parent);
  b->transform()->set_position({10, 0, 10});
  auto* bend = b->AddComponent<NodeScript>();
  bend->CurvePoint = true;
  // The bend runs from 10, 0, 0 to 20, 0, 10, with the node's own position 10, 0, 10 as the point
  // that pulls the curve.
  bend->CurveStartPoint = {10, 0, 0};
  bend->CurveEndPoint = {20, 0, 10};
  a->AddComponent<NodeScript>();
  GameObject* car = world->CreateObject("Car");
  // The car is inactive, so the test drives the path by hand: ReadNodes collects the nodes first,
  // then BuildPoints turns them into points.
  car->SetActive(false);
  auto* path = car->AddComponent<CarPath>();
  path->NodeParent = parent;
  path->ReadNodes();
  struct Case {
    // Three turn points give the plain node plus three samples, so 4 points, the first sample
    // being the start of the bend. With 1 or 0 there is no interval to divide the curve by, so the
    // bend shrinks to its node and the count is 2.
    int turnPoints;
    size_t count;
    Vector3 middle;  // the point after the plain node
  } cases[] = {{3, 4, {10, 0, 0}}, {1, 2, {10, 0, 10}}, {0, 2, {10, 0, 10}}};
  for (const Case& c : cases) {
    path->NumberOfTurnPoints = c.turnPoints;
    // Each call builds the list afresh; if it appended, the second case would find more than 2
    // points.
    path->BuildPoints();
    ASSERT_EQ(path->points.size(), c.count) << c.turnPoints;
    EXPECT_EQ(path->points[1], c.middle);
    for (Vector3 p : path->points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
  }
  path->NumberOfTurnPoints = 3;
  path->BuildPoints();
  // Half way along a quadratic curve the weights are 1/4, 1/2 and 1/4: x = 2.5 + 5 + 5 = 12.5 and
  // z = 0 + 5 + 2.5 = 7.5.
  EXPECT_EQ(path->points[2], Vector3(12.5f, 0, 7.5f)) << "half way round the bend";
}

TEST_F(Hub, ACarFollowsItsPathAndStartsAgainAtTheEnd) {
  GameObject* parent = world->CreateObject("Nodes");
  const Vector3 at[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
  for (Vector3 p : at) {
    GameObject* n = world->CreateObject("Node", parent);
    n->transform()->set_position(p);
    n->AddComponent<NodeScript>()->Speed = 20.0f;
  }
  GameObject* car = world->CreateObject("Car");
  auto* path = car->AddComponent<CarPath>();
  path->NodeParent = parent;
  for (int i = 0; i < 100; ++i) Frame();  // 2 s at 20 units/s: round once (30 units) and on
  EXPECT_EQ(path->laps, 1);
  // The lap count alone would also fit a car that stopped back at the start, so the distance shows
  // that it drove on.
  EXPECT_GT(Vec3::Distance(car->transform()->position(), Vec3::zero), 1.0f);
}

TEST_F(Hub, EndSceneFadesOutAndGoesBackToTheSceneItCameFrom) {
  int built = 0;
  world->RegisterScene("StartUp", 0, [](World&) {});
  world->RegisterScene("CityHub", 2, [&built](World&) { ++built; });
  world->RegisterScene("Game", 3, [](World&) {});
  GameObject* go = world->CreateObject("Fade");
  go->AddComponent<Image>();
  auto* fade = go->AddComponent<ScreenFade>();
  // The fade-in has to run out before EndScene is tried; 200 frames of 0.02 s allow it 4 s.
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_FALSE(fade->sceneStarting) << "faded in";
  SideScenes::returnScene = "CityHub";
  fade->EndScene();
  // The loop ends as soon as the hub is built, so 200 frames is only the upper limit for the
  // fade-out.
  for (int i = 0; i < 200 && !built; ++i) Frame();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(world->activeSceneName(), "CityHub") << "not build index 0, the game's start-up";
  EXPECT_TRUE(log.Contains("[ScreenFade] Back to CityHub"));
}

TEST_F(Hub, RoadGamePiecesChangeLanesScrollAndComeRoundAtTheFinish) {
  GameObject* player = world->CreateObject("Runner");
  auto* move = player->AddComponent<Move>();
  move->speed = 10.0f;
  GameObject* cam = world->CreateObject("Cam");
  cam->transform()->set_position({3, 5, 0});
  auto* follow = cam->AddComponent<RoadGameCam>();
  follow->Player = player->transform();
  follow->offset = 8.0f;
  // The tree starts at z = -6 and moves towards -z at 10 units a second. It touches this finish
  // box after about 3 units and is then put back at startPos, 22, to come round again.
  GameObject* finish = Box({0, 0, -10}, {40, 4, 1});
  finish->tag = "Finish";
  finish->GetComponent<BoxCollider>()->set_isTrigger(true);
  GameObject* tree = Box({4, 0, -6}, {1, 1, 1});
  tree->GetComponent<BoxCollider>()->set_isTrigger(true);
  tree->AddComponent<Rigidbody>()->set_isKinematic(true);
  auto* forest = tree->AddComponent<ForestMovement>();
  forest->speed = 10.0f;
  forest->posX = 4.0f;
  forest->startPos = 22.0f;
  GameObject* spinner = world->CreateObject("Spinner");
  auto* spin = spinner->AddComponent<SmoothRotation>();
  spin->speed = 45.0f;
  spin->rotUp = true;
  Frame();
  // D stays down for all the frames that follow, yet the runner ends just one lane over: one press
  // is one step.
  Key(KeyCode::D, true);
  Frame();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(player->transform()->position().x, -1.0f, 1e-4f) << "D steps one lane to -x";
  EXPECT_FLOAT_EQ(cam->transform()->position().z, player->transform()->position().z - 8.0f);
  // The camera follows the player along z only, so its own x of 3 is kept.
  EXPECT_FLOAT_EQ(cam->transform()->position().x, 3.0f);
  EXPECT_GT(tree->transform()->position().z, 10.0f) << "the tree came round to the far end";
  // The test has run 32 frames, 1 + 1 + 30, so the turn is 45 x 0.02 x 32 = 28.8 degrees.
  EXPECT_NEAR(spinner->transform()->eulerAngles().y, 45.0f * 0.02f * 32.0f, 0.5f);
}

TEST_F(Hub, ObjectAnimatorShowsOneTwoThreeAndNeverFour) {
  GameObject* root = world->CreateObject("Sign");
  GameObject* f[4];
  for (int i = 0; i < 4; ++i) f[i] = world->CreateObject("Frame", root);
  // Only the first frame starts visible, so the sequence has a known beginning.
  for (int i = 1; i < 4; ++i) f[i]->SetActive(false);
  auto* a = root->AddComponent<ObjectAnimator>();
  a->frame01 = f[0];
  a->frame02 = f[1];
  a->frame03 = f[2];
  a->frame04 = f[3];
  a->animTime = 0.1f;
  std::string seen;
  for (int step = 0; step < 70; ++step) {
    Frame(0.02f);
    // A picture lasts 0.1 s, which is five steps, and sampling at the third step of each five
    // keeps clear of the moment of change. Every visible frame is added, so two showing at once
    // would spoil the sequence.
    if (step % 5 == 2)
      for (int i = 0; i < 4; ++i)
        if (f[i]->activeSelf()) seen += char('1' + i);
  }
  // Seventy steps give 14 samples; the first 13 are compared, which covers four full rounds and
  // the start of a fifth.
  EXPECT_EQ(seen.substr(0, 13), "1231231231231");
  EXPECT_EQ(seen.find('4'), std::string::npos);
}

}  // namespace
