/*
 * Builds the town, the harbour and the arcade, each from an entry function that the hub scene
 * calls. Walls and ground go through Slab, which places boxes by their centre and can make them
 * solid. Door leaves, the garage panel and the chest lid hang on empty hinge objects that carry
 * the scripts, so turning a hinge swings the piece about its edge. Doors, garage door and cabinets
 * are put on the hub's own layers, which the player's activator receives as masks.
 */
#include "content/side/hub/HubParts.h"

#include <string>

#include "content/side/SideBuild.h"
#include "content/side/SideSounds.h"
#include "content/side/hub/HubLayout.h"
#include "content/side/platform/PlatformPlayer.h"
#include "content/textures/CityTextures.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Text.h"
#include "game/data/GameLayers.h"
#include "game/side/common/ObjectAnimator.h"
#include "game/side/hub/Boat.h"
#include "game/side/hub/CityManager.h"
#include "game/side/hub/Doors.h"
#include "game/side/hub/HubLights.h"
#include "game/side/hub/PlayerUiActivator.h"

namespace content::side {

using namespace engine;
using namespace gorsan;
using namespace hub;

namespace {

MeshPtr Cube() { return Primitives::Shared(PrimitiveType::Cube); }

// `at` is the centre, so a slab standing on the ground needs half its height as y. `solid` is
// false for thin coverings: the ground below carries the player, and their edges cannot catch him.
GameObject* Slab(const char* name, Vector3 at, Vector3 size, const MaterialPtr& mat, bool solid = true) {
  GameObject* go = Part(nullptr, name, Cube(), mat, at, size);
  if (solid) go->AddComponent<BoxCollider>();
  return go;
}

void Building(Vector3 at, Vector3 size, Color wall, uint32_t seed) {
  auto facade = Material::Create("Facade", Color::White(), FacadeTexture(wall, 4, 3, seed));
  // Aims at one repeat per 4 units: 10 wide by 13 high gives round(2.5) = 3 by round(3.25) = 3.
  // The lower bound keeps a very small building from rounding to 0, which would smear one texel
  // over the wall.
  facade->mainTextureScale = {std::max(1.0f, std::round(size.x / 4.0f)), std::max(1.0f, std::round(size.y / 4.0f))};
  Slab("Building", {at.x, size.y / 2.0f, at.z}, size, facade);
  Slab("Roof", {at.x, size.y + 0.2f, at.z}, {size.x + 0.4f, 0.4f, size.z + 0.4f}, Flat(Color::FromBytes(80, 75, 75)));
}

void StreetLight(Vector3 at) {
  auto pole = Flat(Color::FromBytes(60, 62, 70));
  GameObject* post = Slab("LampPost", {at.x, 2.2f, at.z}, {0.18f, 4.4f, 0.18f}, pole);
  (void)post;
  Part(nullptr, "LampHead", Cube(), pole, {at.x, 4.45f, at.z}, {0.7f, 0.18f, 0.7f});
  GameObject* lamp = Empty(nullptr, "StreetLight", {at.x, 4.2f, at.z});
  auto* light = lamp->AddComponent<Light>();
  light->type = LightType::Point;
  light->color = {1.0f, 0.85f, 0.55f};
  light->intensity = 3.5f;
  light->range = 16.0f;
  // Lamps start dark, with the light disabled and the glow hidden, but the object stays active so
  // that its Streetlight script can run.
  light->set_enabled(false);
  auto* sl = lamp->AddComponent<Streetlight>();
  sl->glow = Part(lamp, "Glow", Primitives::Shared(PrimitiveType::Sphere), Glow(Color::FromBytes(255, 230, 160)),
                  {0, 0.05f, 0}, {0.5f, 0.3f, 0.5f});
  sl->glow->SetActive(false);
}

// A house with a pair of swinging front doors.
void House(Vector3 at) {
  const Color wall = Color::FromBytes(200, 170, 130);
  auto facade = Material::Create("Facade", Color::White(), FacadeTexture(wall, 2, 3, 77));
  facade->mainTextureScale = {2, 1};
  const float w = 10, h = 7, d = 8;
  // The front (towards +x) has a doorway 2.4 wide.
  Slab("HouseBack", {at.x - d / 2, h / 2, at.z}, {0.4f, h, w}, facade);
  Slab("HouseSideL", {at.x, h / 2, at.z - w / 2}, {d, h, 0.4f}, facade);
  Slab("HouseSideR", {at.x, h / 2, at.z + w / 2}, {d, h, 0.4f}, facade);
  // Each piece is 3.8 wide and centred 3.1 from the middle, so it fills 1.2 to 5 and leaves the
  // doorway between.
  Slab("HouseFrontL", {at.x + d / 2, h / 2, at.z - 3.1f}, {0.4f, h, 3.8f}, facade);
  Slab("HouseFrontR", {at.x + d / 2, h / 2, at.z + 3.1f}, {0.4f, h, 3.8f}, facade);
  // Centred at 5.1 and 3.8 high, the lintel spans 3.2 to 7; the door leaves below it are 3.2 tall.
  Slab("HouseLintel", {at.x + d / 2, h / 2 + 1.6f, at.z}, {0.4f, h - 3.2f, 2.4f}, facade);
  Slab("HouseRoof", {at.x, h + 0.25f, at.z}, {d + 0.8f, 0.5f, w + 0.8f}, Flat(Color::FromBytes(150, 60, 50)));
  Slab("HouseFloor", {at.x, 0.02f, at.z}, {d - 0.4f, 0.04f, w - 0.4f}, Flat(Color::FromBytes(160, 120, 80)), false);
  auto wood = Flat(Color::FromBytes(120, 70, 40));
  // Hinges at the jambs; each leaf hangs off its hinge.
  struct Leaf {
    const char* name;
    // `z` places the hinge along the front; `side` points from the hinge to the middle and also
    // gives the opening angle its sign.
    float z, side;
  } leaves[] = {{"LeftDoor", -1.2f, 1.0f}, {"RightDoor", 1.2f, -1.0f}};
  for (const Leaf& l : leaves) {
    GameObject* hinge = Empty(nullptr, l.name, {at.x + d / 2, 0, at.z + l.z});
    hinge->layer = kDoorLayer;
    // Centred 0.6 from its hinge and 1.2 wide, each leaf reaches from its jamb to the middle,
    // where the two meet.
    GameObject* leaf = Part(hinge, "Leaf", Cube(), wood, {0, 1.6f, l.side * 0.6f}, {0.12f, 3.2f, 1.2f});
    leaf->layer = kDoorLayer;
    leaf->AddComponent<BoxCollider>();
    // In the leaf's stretched units: 0.6 times 0.12 puts the knob at 0.072, just past the face at
    // 0.06, and the uneven scale evens out its shape.
    Part(leaf, "Knob", Primitives::Shared(PrimitiveType::Sphere), Flat(Color::FromBytes(230, 200, 90)),
         {0.6f, 0, l.side * 0.35f}, {1.5f, 0.05f, 0.1f});
    Door* door = l.side > 0 ? static_cast<Door*>(hinge->AddComponent<LeftDoor>())
                            : static_cast<Door*>(hinge->AddComponent<RightDoor>());
    door->playerLayer = Layers::Bit(kPlayerLayer);
    door->playerRange = 2.8f;
    // Opposite signs, 100 and -100, swing the mirrored leaves to the same side of the wall.
    door->openDegrees = l.side * 100.0f;
    door->closeDegrees = 0.0f;
  }
}

void Garage(Vector3 at) {
  auto brick = Flat(Color::FromBytes(150, 150, 160));
  Slab("GarageBack", {at.x + 4, 2, at.z}, {0.4f, 4, 6}, brick);
  Slab("GarageSideL", {at.x, 2, at.z - 3}, {8, 4, 0.4f}, brick);
  Slab("GarageSideR", {at.x, 2, at.z + 3}, {8, 4, 0.4f}, brick);
  Slab("GarageRoof", {at.x, 4.2f, at.z}, {8.6f, 0.4f, 6.6f}, Flat(Color::FromBytes(90, 90, 100)));
  // The hinge sits at the top of the opening, turned a quarter so that the panel's width runs
  // along z. Its 5.6 fill the gap between the inner faces of the side walls, 2.8 either way.
  GameObject* hinge = Empty(nullptr, "GarageDoor", {at.x - 4, 4, at.z}, {0, 90, 0});
  hinge->layer = kGarageLayer;
  GameObject* panel = Part(hinge, "Panel", Cube(), Flat(Color::FromBytes(220, 220, 225)), {0, -2, 0}, {5.6f, 4, 0.15f});
  panel->layer = kGarageLayer;
  panel->AddComponent<BoxCollider>();
  // Heights are fractions of the panel: -0.375 to 0.375 in steps of 0.25, times 4, gives ribs at
  // -1.5, -0.5, 0.5 and 1.5 from its middle.
  for (int i = 0; i < 4; ++i)
    Part(panel, "Rib", Cube(), Flat(Color::FromBytes(180, 180, 190)), {0, -0.375f + 0.25f * float(i), -0.6f},
         {1.0f, 0.03f, 0.3f});
  auto* door = hinge->AddComponent<GarageDoor>();
  door->carLayer = Layers::Bit(kCarLayer);
  door->playerLayer = Layers::Bit(kPlayerLayer);
  door->openDegrees = -80.0f;
  door->closeDegrees = 0.0f;
}

void ChestOnThePlaza(Vector3 at) {
  auto wood = Flat(Color::FromBytes(140, 90, 40));
  auto gold = Flat(Color::FromBytes(240, 200, 60), 0.2f);
  GameObject* chest = Slab("ChestBox", {at.x, 0.45f, at.z}, {1.4f, 0.9f, 0.9f}, wood);
  Part(chest, "Band", Cube(), gold, {0, 0, 0}, {1.04f, 0.15f, 1.04f});
  // A root object, not a child of the box, whose uneven scale would distort it further.
  Part(nullptr, "Gold", Primitives::Shared(PrimitiveType::Sphere), Flat(Color::FromBytes(255, 215, 0), 0.6f),
       {at.x, 0.85f, at.z}, {1.1f, 0.3f, 0.6f});
  // The lid turns about its back edge.
  GameObject* hinge = Empty(nullptr, "Chest", {at.x, 0.9f, at.z + 0.45f});
  // The offset of -0.45 brings the lid from the hinge back over the box; lid and lock turn
  // together.
  Part(hinge, "Lid", Cube(), wood, {0, 0.15f, -0.45f}, {1.45f, 0.3f, 0.95f});
  Part(hinge, "Lock", Cube(), gold, {0, 0.05f, -0.93f}, {0.2f, 0.25f, 0.06f});
  auto* c = hinge->AddComponent<Chest>();
  c->openDegrees = -100.0f;
  c->closeDegrees = 0.0f;
}

}  // namespace

void BuildTown(World& world) {
  (void)world;
  auto grass = Material::Create("Grass", Color::White(), GrassTexture());
  grass->mainTextureScale = {30, 30};
  // The ground runs from the quay edge to beyond the north houses.
  Slab("Ground", {0, -0.5f, (65.0f + kQuayZ) / 2}, {200, 1, 65.0f - kQuayZ}, grass);
  auto road = Material::Create("Road", Color::White(), RoadTexture());
  auto pave = Material::Create("Pavement", Color::White(), PavementTexture());
  road->mainTextureScale = {1, 8};
  pave->mainTextureScale = {8, 8};
  // The square inside the ring road, paved.
  Slab("Plaza", {0, 0.01f, 0}, {2 * kRing - kRoadWidth, 0.02f, 2 * kRing - kRoadWidth}, pave, false);
  // With the ring at 30 and roads 10 wide this is 70, so the strips overlap at the corners and
  // close them. The plaza, 50 across, meets their inner edges at 25.
  const float len = 2 * kRing + kRoadWidth;
  Slab("RoadN", {0, 0.02f, kRing}, {kRoadWidth, 0.02f, len}, road, false)->transform()->set_localEulerAngles({0, 90, 0});
  Slab("RoadS", {0, 0.02f, -kRing}, {kRoadWidth, 0.02f, len}, road, false)->transform()->set_localEulerAngles({0, 90, 0});
  // Raised by 0.001 over the north and south strips, since equal heights would flicker where they
  // overlap at the corners.
  Slab("RoadE", {kRing, 0.021f, 0}, {kRoadWidth, 0.02f, len}, road, false);
  Slab("RoadW", {-kRing, 0.021f, 0}, {kRoadWidth, 0.02f, len}, road, false);

  // Houses round the outside of the ring.
  const Color walls[] = {{0.82f, 0.72f, 0.6f}, {0.64f, 0.38f, 0.3f}, {0.55f, 0.6f, 0.68f},
                         {0.86f, 0.83f, 0.72f}, {0.5f, 0.62f, 0.5f}};
  uint32_t seed = 11;
  int i = 0;
  // Makes eight buildings; steps of whole numbers are exact in float, so the one at 42 is not
  // lost. The remainder scatters the heights: i = 0, 1, 2, 3 gives 8, 13, 18, 12.
  for (float x = -42; x <= 42; x += 12, ++i) {
    Building({x, 0, kRing + 12}, {10, 8.0f + float((i * 5) % 11), 10}, walls[i % 5], seed++);
  }
  for (float z = -24; z <= 24; z += 12, ++i) {
    Building({kRing + 12, 0, z}, {10, 9.0f + float((i * 7) % 9), 10}, walls[i % 5], seed++);
    Building({-kRing - 12, 0, z}, {10, 7.0f + float((i * 3) % 10), 10}, walls[(i + 2) % 5], seed++);
  }
  House({-16, 0, -12});
  Garage({16, 0, -12});
  ChestOnThePlaza({-7, 0, -4});

  // Street lights round the inner edge of the ring road, and a few trees.
  for (float t = -kRing + 4; t <= kRing - 4; t += 14) {
    // `t` takes -26, -12, 2 and 16. The side rows below are moved on by 7, half a step.
    StreetLight({t, 0, kRing - kRoadWidth / 2 - 1});
    StreetLight({t, 0, -kRing + kRoadWidth / 2 + 1});
    StreetLight({kRing - kRoadWidth / 2 - 1, 0, t + 7});
    StreetLight({-kRing + kRoadWidth / 2 + 1, 0, t + 7});
  }
  auto trunk = Flat(Color::FromBytes(110, 75, 45));
  auto leaves = Flat(Color::FromBytes(70, 150, 70));
  const Vector3 trees[] = {{-18, 0, 8}, {18, 0, 8}, {-18, 0, 18}, {18, 0, 18}, {-4, 0, -18}, {6, 0, -18}};
  for (Vector3 at : trees) {
    Slab("Trunk", {at.x, 1.2f, at.z}, {0.4f, 2.4f, 0.4f}, trunk);
    Part(nullptr, "Crown", Primitives::Shared(PrimitiveType::Sphere), leaves, {at.x, 3.2f, at.z}, {2.6f, 2.4f, 2.6f});
  }
}

void BuildHarbour(World& world) {
  (void)world;
  auto stone = Flat(Color::FromBytes(150, 145, 135));
  // The ground ends at the quay; below it the harbour basin with its bed.
  Slab("Quay", {0, -1.2f, kQuayZ + 1.0f}, {200, 2.4f, 2.0f}, stone);
  Slab("Seabed", {0, -5.0f, kQuayZ - 30}, {200, 1, 60}, Flat(Color::FromBytes(90, 110, 100)));
  auto waterMat = Flat(Color(0.12f, 0.35f, 0.6f, 0.82f));
  waterMat->blendMode = BlendMode::Transparent;
  waterMat->depthWrite = false;
  // Fills the space between the seabed's top at -4.5 and kWaterTop: at -0.6 that is 3.9 high,
  // centred at -2.55. Moving the bed means changing both 4.5s here as well.
  GameObject* water = Part(nullptr, "Water", Cube(), waterMat, {0, (kWaterTop - 4.5f) / 2, kQuayZ - 30},
                           {200, 4.5f + kWaterTop, 60});
  water->layer = gorsan::GameLayers::Water;
  water->AddComponent<BoxCollider>();
  water->AddComponent<CityWater>();
  // The quay's edge, walked at the ground's level.
  Slab("QuayEdge", {0, 0.01f, kQuayZ + 1.0f}, {200, 0.02f, 2.0f}, Flat(Color::FromBytes(190, 185, 170)), false);
}

GameObject* BuildArcade(World& world, CityManager* manager) {
  (void)manager;
  const Vector3 at{0, 0, 14};
  const float w = 18, h = 6, d = 10;
  auto wall = Flat(Color::FromBytes(60, 40, 90));
  auto floor = Flat(Color::FromBytes(30, 30, 40));
  Slab("ArcadeBack", {at.x, h / 2, at.z + d / 2}, {w, h, 0.4f}, wall);
  Slab("ArcadeSideL", {at.x - w / 2, h / 2, at.z}, {0.4f, h, d}, wall);
  Slab("ArcadeSideR", {at.x + w / 2, h / 2, at.z}, {0.4f, h, d}, wall);
  // The two front pieces fill 3 to 9 on either side, leaving a doorway 6 wide; the lintel closes
  // it from 4 up.
  Slab("ArcadeFrontL", {at.x - 6, h / 2, at.z - d / 2}, {6, h, 0.4f}, wall);
  Slab("ArcadeFrontR", {at.x + 6, h / 2, at.z - d / 2}, {6, h, 0.4f}, wall);
  Slab("ArcadeLintel", {at.x, h - 1, at.z - d / 2}, {6, 2, 0.4f}, wall);
  Slab("ArcadeRoof", {at.x, h + 0.2f, at.z}, {w + 0.6f, 0.4f, d + 0.6f}, Flat(Color::FromBytes(40, 30, 60)));
  Slab("ArcadeFloor", {at.x, 0.03f, at.z}, {w - 0.4f, 0.04f, d - 0.4f}, floor, false);
  // The neon sign blinks through its frames.
  GameObject* sign = Empty(nullptr, "ArcadeSign", {at.x, h + 1.2f, at.z - d / 2});
  auto* anim = sign->AddComponent<ObjectAnimator>();
  const Color neon[] = {Color::FromBytes(255, 60, 200), Color::FromBytes(80, 220, 255), Color::FromBytes(255, 230, 80)};
  GameObject* frames[3];
  for (int i = 0; i < 3; ++i) {
    frames[i] = Empty(sign, "Neon", Vec3::zero);
    // The colour index moves on by one per frame, so the colours seem to run along the sign: the
    // first letter shows colour 0, then 1, then 2.
    for (int k = 0; k < 6; ++k)
      Part(frames[i], "Letter", Cube(), Glow(neon[(i + k) % 3]), {-5.0f + 2.0f * float(k), 0, 0}, {1.4f, 1.4f, 0.2f});
    if (i) frames[i]->SetActive(false);
  }
  anim->frame01 = frames[0];
  anim->frame02 = frames[1];
  anim->frame03 = frames[2];
  anim->animTime = 0.4f;
  auto* neonLight = Empty(sign, "NeonLight", {0, -1.5f, -1.5f})->AddComponent<Light>();
  neonLight->type = LightType::Point;
  neonLight->color = {1.0f, 0.4f, 0.9f};
  neonLight->range = 10.0f;
  neonLight->intensity = 1.5f;

  // The cabinets along the back wall.
  struct Game {
    // `scene` has to match the name under which the scene is registered.
    const char* scene;
    const char* title;
    Color screen, body;
  } games[] = {{"NimboPlatforms", "NIMBO'S HILLS", Color::FromBytes(120, 230, 110), Color::FromBytes(40, 90, 200)},
               {"WaveShooter", "WAVE SHOOTER", Color::FromBytes(60, 140, 255), Color::FromBytes(200, 40, 40)},
               {"TarlekPlatforms", "TARLEK'S TOWERS", Color::FromBytes(250, 170, 140), Color::FromBytes(60, 150, 110)},
               {"SpriteScene", "PIP'S PLAYGROUND", Color::FromBytes(140, 205, 245), Color::FromBytes(240, 140, 40)}};
  for (int i = 0; i < 4; ++i) {
    const Game& g = games[i];
    // Cabinets stand at x -6, -2, 2 and 6, turned so that their local +z, with screen and
    // controls, faces the entrance.
    GameObject* cab = Empty(nullptr, "Cabinet", {at.x - 6 + 4.0f * float(i), 0, at.z + d / 2 - 1.0f}, {0, 180, 0});
    cab->layer = kCabinetLayer;
    auto* c = cab->AddComponent<ArcadeCabinet>();
    c->scene = g.scene;
    c->title = g.title;
    GameObject* body = Part(cab, "Body", Cube(), Flat(g.body), {0, 1.0f, 0}, {1.2f, 2.0f, 1.0f});
    body->layer = kCabinetLayer;
    body->AddComponent<BoxCollider>();
    Part(cab, "Top", Cube(), Flat(g.body), {0, 2.1f, -0.1f}, {1.2f, 0.4f, 1.2f});
    // At 0.51 it lies just in front of the body's face at 0.5; equal depths would flicker.
    Part(cab, "Marquee", Cube(), Glow(Color::Lerp(g.screen, Color::White(), 0.5f)), {0, 2.15f, 0.51f},
         {1.0f, 0.25f, 0.02f});
    Part(cab, "Screen", Cube(), Glow(g.screen), {0, 1.45f, 0.51f}, {0.9f, 0.7f, 0.02f}, {-10, 0, 0});
    Part(cab, "Panel", Cube(), Flat(Color::FromBytes(40, 40, 45)), {0, 0.95f, 0.6f}, {1.1f, 0.1f, 0.4f});
    Part(cab, "Stick", Primitives::Shared(PrimitiveType::Sphere), Flat(Color::FromBytes(230, 40, 40)),
         {-0.25f, 1.05f, 0.65f}, Vector3(0.12f));
  }
  // Walking in switches to the arcade's own camera.
  GameObject* changer = Empty(nullptr, "CamChanger", {at.x, 1.5f, at.z + 0.5f});
  auto* zone = changer->AddComponent<BoxCollider>();
  zone->set_isTrigger(true);
  // Reaches from z 10.5 to 18.5, so passing by outside the front wall at 9 does not enter it.
  zone->set_size({w - 1, 3, d - 2});
  Camera* cam = MainCamera({at.x, 3.6f, at.z - 3.2f}, {22, 0, 0}, 65.0f);
  // MainCamera tagged this one as the main camera. The tag is taken off so that a search by tag
  // finds the player's camera, and the object is left inactive so that its view and audio listener
  // do not compete with the player's.
  cam->gameObject()->name = "ArcadeCam";
  cam->gameObject()->tag = "Untagged";
  cam->gameObject()->SetActive(false);
  return cam->gameObject();
}

}  // namespace content::side
