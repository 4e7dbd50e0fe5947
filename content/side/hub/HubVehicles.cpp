/*
 * Builds the hub's parked cars, its moored boats and a race round the ring road, all from simple
 * shapes and components. Each parked car and boat gets a chase camera that is switched off and an
 * activator that holds the player, the manager and the vehicle's index. They stand in the scene
 * from the start with their controls off, while the race is gathered under one root, switched off
 * and handed back to the caller. CarBody and ChaseCamera serve more than one builder, so the race
 * moves what they return under its own root.
 */
#include "content/side/hub/HubParts.h"

#include <string>

#include "content/side/SideBuild.h"
#include "content/side/SideSounds.h"
#include "content/side/hub/HubLayout.h"
#include "content/side/platform/PlatformPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "game/data/GameLayers.h"
#include "game/side/hub/Boat.h"
#include "game/side/hub/CarPath.h"
#include "game/side/hub/CityManager.h"
#include "game/side/hub/HubCameras.h"
#include "game/side/hub/HubCar.h"
#include "game/side/hub/HubLights.h"
#include "game/side/hub/VehicleActivators.h"

namespace content::side {

using namespace engine;
using namespace gorsan;
using namespace hub;

namespace {

MeshPtr Cube() { return Primitives::Shared(PrimitiveType::Cube); }

// A low-poly car body on four wheels, nose towards +z; returns the root.
GameObject* CarBody(const char* name, Vector3 at, float yaw, Color paint, int layer) {
  GameObject* car = Empty(nullptr, name, at, {0, yaw, 0});
  car->layer = layer;
  auto* box = car->AddComponent<BoxCollider>();
  // One box stands for the whole car: 0.8 plus or minus 0.7 covers y 0.1 to 1.5. That keeps it
  // clear of the ground, and the cabin roof at 1.6 rises just above it.
  box->set_center({0, 0.8f, 0});
  box->set_size({2.0f, 1.4f, 4.2f});
  auto body = Flat(paint);
  auto glass = Flat(Color::FromBytes(120, 170, 210), 0.2f);
  auto tyre = Flat(Color::FromBytes(25, 25, 30));
  Part(car, "Body", Cube(), body, {0, 0.7f, 0}, {2.0f, 0.7f, 4.2f});
  Part(car, "Cabin", Cube(), body, {0, 1.3f, -0.3f}, {1.7f, 0.6f, 2.2f});
  Part(car, "Windscreen", Cube(), glass, {0, 1.3f, 0.82f}, {1.6f, 0.5f, 0.05f}, {-20, 0, 0});
  // The glass is 0.04 wider than the cabin, so it shows 0.02 proud on each side instead of being
  // buried in the paint. The lamps do the same at the ends: the body stops at z 2.1 and they are
  // centred on 2.11.
  Part(car, "Windows", Cube(), glass, {0, 1.32f, -0.3f}, {1.74f, 0.4f, 1.8f});
  Part(car, "LampL", Cube(), Glow(Color::FromBytes(255, 250, 220)), {-0.65f, 0.75f, 2.11f}, {0.4f, 0.2f, 0.02f});
  Part(car, "LampR", Cube(), Glow(Color::FromBytes(255, 250, 220)), {0.65f, 0.75f, 2.11f}, {0.4f, 0.2f, 0.02f});
  Part(car, "TailL", Cube(), Glow(Color::FromBytes(220, 30, 30)), {-0.7f, 0.75f, -2.11f}, {0.35f, 0.18f, 0.02f});
  Part(car, "TailR", Cube(), Glow(Color::FromBytes(220, 30, 30)), {0.7f, 0.75f, -2.11f}, {0.35f, 0.18f, 0.02f});
  // The hub height of 0.38 is half the 0.76 diameter, so the tyres touch the ground at the root's
  // y. The 90 degree roll lays each cylinder's axis across the car.
  const Vector3 wheels[] = {{-0.95f, 0.38f, 1.35f}, {0.95f, 0.38f, 1.35f}, {-0.95f, 0.38f, -1.35f}, {0.95f, 0.38f, -1.35f}};
  for (Vector3 w : wheels)
    Part(car, "Wheel", Primitives::Shared(PrimitiveType::Cylinder), tyre, w, {0.76f, 0.14f, 0.76f}, {0, 0, 90});
  return car;
}

// Takes a camera from the MainCamera helper and turns it into a follower by adding CarCam. The
// offset runs along the world axes and ignores the target's yaw, so it is just a starting place.
// The target must already be positioned, and switching the camera off is left to the callers.
Camera* ChaseCamera(const char* name, Transform* target, float distance, float height) {
  Camera* cam = MainCamera(target->position() + Vector3(0, height, -distance), {10, 0, 0}, 60.0f);
  cam->gameObject()->name = name;
  // Replaces whatever tag the helper gave, so these extra cameras cannot be mistaken for the
  // scene's main one by tag.
  cam->gameObject()->tag = "Untagged";
  auto* cc = cam->gameObject()->AddComponent<CarCam>();
  cc->car = target;
  cc->distance = distance;
  cc->height = height;
  return cam;
}

}  // namespace

void BuildCars(World& world, CityManager* manager, GameObject* player) {
  (void)world;
  const Color paints[] = {Color::FromBytes(200, 40, 40),  Color::FromBytes(40, 90, 200),  Color::FromBytes(240, 200, 40),
                          Color::FromBytes(40, 160, 80),  Color::FromBytes(240, 240, 240), Color::FromBytes(30, 30, 35),
                          Color::FromBytes(250, 130, 30), Color::FromBytes(140, 60, 160), Color::FromBytes(20, 30, 60),
                          Color::FromBytes(120, 200, 220)};
  // Parked along the inner kerb of the ring road, and in rows by the plaza.
  struct Spot {
    Vector3 at;
    float yaw;
  };
  std::vector<Spot> spots;
  // The road's inner edge lies at kRing minus half the road width; 1.4 further out puts a car 2.0
  // wide on the road with 0.4 between it and the kerb.
  const float kerb = kRing - kRoadWidth / 2 + 1.4f;
  // The order of these four rows fixes which index parks where: 0 to 4 at -z, 5 to 8 at +x, 9 to
  // 12 at -x and 13 to 17 at +z.
  for (int i = 0; i < 5; ++i) spots.push_back({{-20.0f + 10.0f * float(i), 0, -kerb}, 90});
  for (int i = 0; i < 4; ++i) spots.push_back({{kerb, 0, -15.0f + 10.0f * float(i)}, 0});
  for (int i = 0; i < 4; ++i) spots.push_back({{-kerb, 0, -15.0f + 10.0f * float(i)}, 180});
  for (int i = 0; i < 5; ++i) spots.push_back({{-20.0f + 10.0f * float(i), 0, kerb}, 270});
  // The rows give 18 spots and the index is not checked against them, so kCars may not exceed 18
  // unless more spots are added.
  for (int i = 0; i < CityManager::kCars; ++i) {
    // Index 8 is the last car of the +x row, at (kerb, 0, 15). It skips the paint table and gets
    // the stripe and roof lights below.
    const bool police = i == 8;
    // Pads to two digits: index 8 gives Vehicle09 and index 9 gives Vehicle10.
    const std::string name = (i + 1 < 10 ? "Vehicle0" : "Vehicle") + std::to_string(i + 1);
    GameObject* car = CarBody(name.c_str(), spots[size_t(i)].at, spots[size_t(i)].yaw,
                              police ? Color::FromBytes(245, 245, 250) : paints[i % 10], kCarLayer);
    auto* physics = car->AddComponent<HubCarController>();
    // The controller and the keyboard driver both start disabled, so a parked car does not answer
    // the keys meant for the player on foot.
    physics->set_enabled(false);
    // Everything counts as an obstacle except the player's layer and the water.
    physics->obstacleMask = ~(Layers::Bit(kPlayerLayer) | Layers::Bit(gorsan::GameLayers::Water));
    car->AddComponent<HubCarKeyboardDriver>()->set_enabled(false);
    AddSound(car, SideSound::Engine, 0.25f, true)->spatialBlend = 1.0f;
    auto* v = car->AddComponent<VehicleActivator>();
    v->carIndex = i;
    v->player = player;
    v->manager = manager;
    v->playerLayer = Layers::Bit(kPlayerLayer);
    v->playerRange = 3.2f;
    // Local -x points to the middle of the ring in all four rows. With the car 1.4 outside the
    // kerb, 2.0 back the other way sets the player down 0.6 inside it, off the road.
    v->exitPoint = Empty(car, "ExitPoint", {-2.0f, 0.05f, 0})->transform();
    Camera* cam = ChaseCamera(("CarCam" + std::to_string(i + 1)).c_str(), car->transform(), 6.4f, 2.2f);
    cam->gameObject()->SetActive(false);
    v->carCam = cam->gameObject();
    if (police) {
      Part(car, "Stripe", Cube(), Flat(Color::FromBytes(20, 40, 120)), {0, 0.75f, 0}, {2.02f, 0.2f, 3.0f});
      // Stripe and lights are children, so they ride with the car. The light group has its own
      // object because it is switched off as a whole and given to the activator.
      GameObject* lights = Empty(car, "PoliceLights", {0, 1.7f, -0.3f});
      Part(lights, "Red", Cube(), Glow(Color::FromBytes(255, 30, 30)), {-0.35f, 0, 0}, {0.5f, 0.18f, 0.3f});
      Part(lights, "Blue", Cube(), Glow(Color::FromBytes(40, 80, 255)), {0.35f, 0, 0}, {0.5f, 0.18f, 0.3f});
      auto* flash = lights->AddComponent<Light>();
      flash->type = LightType::Point;
      flash->color = {0.4f, 0.4f, 1.0f};
      flash->range = 9.0f;
      flash->intensity = 2.0f;
      auto* flicker = lights->AddComponent<LightFlicker>();
      flicker->timeOn = 0.25f;
      flicker->timeOff = 0.15f;
      lights->SetActive(false);
      v->policeLights = lights;
    }
    // The engine hums only while the car is driven.
    car->GetComponent<AudioSource>()->playOnAwake = false;
  }
}

void BuildBoats(World& world, CityManager* manager, GameObject* player) {
  (void)world;
  const Color hulls[] = {Color::FromBytes(240, 240, 245), Color::FromBytes(220, 60, 50)};
  // The hull colours, names and positions cover two boats, so raising kBoats needs more of each.
  for (int i = 0; i < CityManager::kBoats; ++i) {
    // Moored along the quay, bow to the east.
    GameObject* boat = Empty(nullptr, i ? "Boat02" : "Boat01", {i ? 6.0f : -6.0f, kWaterTop + 0.6f, kQuayZ - 2.6f},
                             {0, 90, 0});
    boat->layer = kBoatLayer;
    auto* hull = boat->AddComponent<BoxCollider>();
    hull->set_size({3, 1.4f, 6});
    // The box matches the painted hull, from 1.0 below the root to 0.4 above. With the root 0.6
    // over the water, the boat starts with its bottom 0.4 under the surface.
    hull->set_center({0, -0.3f, 0});
    boat->AddComponent<Rigidbody>();
    auto* b = boat->AddComponent<Boat>();
    // Unlike the cars' controllers, the Boat component stays enabled and just has its control flag
    // cleared.
    b->canControl = false;
    auto paint = Flat(hulls[i]);
    Part(boat, "Hull", Cube(), paint, {0, -0.3f, 0}, {3, 1.4f, 6});
    Part(boat, "Bow", Primitives::Shared(PrimitiveType::Cone), paint, {0, -0.3f, 3.6f}, {3, 1.2f, 1.4f}, {90, 0, 0});
    Part(boat, "Deck", Cube(), Flat(Color::FromBytes(170, 120, 70)), {0, 0.42f, 0}, {2.8f, 0.05f, 5.6f});
    Part(boat, "Cabin", Cube(), Flat(Color::FromBytes(60, 70, 90)), {0, 1.0f, -0.8f}, {2.0f, 1.1f, 2.0f});
    Part(boat, "Glass", Cube(), Flat(Color::FromBytes(140, 200, 240), 0.3f), {0, 1.1f, 0.21f}, {1.8f, 0.5f, 0.02f});
    auto* a = boat->AddComponent<BoatActivator>();
    a->boatIndex = i;
    a->player = player;
    a->manager = manager;
    a->playerLayer = Layers::Bit(kPlayerLayer);
    a->playerRange = 6.0f;  // from the middle of the boat: anywhere along its side
    // On the open deck ahead of the cabin, whose front is at z 0.2, and just above the planks at
    // about 0.45.
    a->exitPoint = Empty(boat, "ExitPoint", {0, 0.5f, 1.8f})->transform();
    Camera* cam = ChaseCamera(i ? "BoatCam02" : "BoatCam01", boat->transform(), 10.0f, 4.0f);
    cam->gameObject()->SetActive(false);
    a->boatCam = cam->gameObject();
  }
}

// Each of the three cars gets its own set of nodes, because a node stores one car, one speed and
// positions shifted to one lane.
GameObject* BuildRace(World& world) {
  GameObject* race = world.CreateObject("RaceObjects");
  // Nodes round the ring road: a curve node at each corner, a start line that holds the cars.
  const float r = kRing;
  const float c = 6.0f;  // how far before and after a corner the bend begins and ends
  struct NodeSpec {
    Vector3 at;
    bool curve, stop;
    // Where the bend begins and ends, c before and after the corner: at (r, 0, -r) it runs from (r
    // - 6, 0, -r) to (r, 0, -r + 6). The start line is no curve and leaves both at zero.
    Vector3 in, out;
  } specs[] = {
      {{0, 0, -r}, false, true, {}, {}},
      {{r, 0, -r}, true, false, {r - c, 0, -r}, {r, 0, -r + c}},
      {{r, 0, r}, true, false, {r, 0, r - c}, {r - c, 0, r}},
      {{-r, 0, r}, true, false, {-r + c, 0, r}, {-r, 0, r - c}},
      {{-r, 0, -r}, true, false, {-r, 0, -r + c}, {-r + c, 0, -r}},
  };
  const Color paints[] = {Color::FromBytes(230, 30, 30), Color::FromBytes(30, 120, 230), Color::FromBytes(250, 200, 30)};
  const float lane[] = {-3.2f, -1.0f, 1.2f};  // clear of the cars parked at the inner kerb
  const float speed[] = {17.0f, 16.0f, 15.0f};
  GameObject* lead = nullptr;
  for (int k = 0; k < 3; ++k) {
    GameObject* nodes = world.CreateObject("RaceNodes", race);
    for (const NodeSpec& s : specs) {
      // Each car keeps to its lane: the nodes move towards the inside of the ring.
      const Vector3 inward = Vec3::Normalized(Vector3(-s.at.x, 0, -s.at.z)) * lane[k];
      // A positive lane value shifts the node inwards and a negative one outwards. At a corner the
      // shift runs along the diagonal, so lane 1.2 moves it about 0.85 on x and on z. The curve
      // points below take the same shift to keep the bend in its lane.
      GameObject* n = Empty(nodes, "Node", s.at + inward);
      auto* ns = n->AddComponent<NodeScript>();
      ns->CurvePoint = s.curve;
      ns->StopPoint = s.stop;
      ns->StopTime = 1.5f;
      ns->Speed = speed[k];
      ns->CurveStartPoint = s.in + inward;
      ns->CurveEndPoint = s.out + inward;
    }
    GameObject* car = CarBody("RaceCar", specs[0].at + Vector3(0, 0, lane[k] * -1.0f) + Vector3(-4.0f, 0, 0), 90,
                              paints[k], kCarLayer);
    // CarBody makes a root object; without this the car would stay visible when the race is
    // switched off.
    car->transform()->SetParent(race->transform());
    auto* path = car->AddComponent<CarPath>();
    path->NodeParent = nodes;
    path->NumberOfTurnPoints = 12;
    // Links the nodes back to the car, which can happen only now that its CarPath exists.
    for (Transform* n : nodes->transform()->children()) n->gameObject()->GetComponent<NodeScript>()->Car = path;
    if (!lead) lead = car;
  }
  // Follows the first car, the one with the highest speed. It needs the loop to have run, since
  // the camera is placed from that car's position.
  Camera* cam = ChaseCamera("RaceCam", lead->transform(), 11.0f, 5.0f);
  cam->gameObject()->transform()->SetParent(race->transform());
  race->SetActive(false);
  return race;
}

}  // namespace content::side
