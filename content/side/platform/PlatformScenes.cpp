/*
 * Builds two platform levels from one routine, with a flag that picks the colours, the player, the
 * bridge's easing and the texts. BuildLevel sets the sky and fog first, lays the course, then
 * makes the player, the camera that follows him and the labels. Last comes the PlatformLevel
 * object, which is given the player, the spawn point, the message text and the goal effect, so
 * those have to exist before it is filled in. The course pieces are placed by fixed world
 * coordinates that must agree with each other.
 */
#include "content/side/platform/PlatformScenes.h"

#include "content/side/platform/PlatformPlayer.h"

#include "content/side/SideBuild.h"
#include "content/side/SideSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/side/platform/CustomController.h"
#include "game/side/platform/LayersManager.h"
#include "game/side/platform/PlatformLevel.h"
#include "game/side/platform/PlatformMover.h"
#include "game/side/platform/PlayerMachine.h"
#include "game/side/platform/TarlekPlayerCamera.h"
#include "game/side/platform/package/SuperCharacterController.h"

namespace content::side {

using namespace engine;
using namespace gorsan;

namespace {

// Filled by position in BuildLevel, so the order of these fields must match the order of the
// colours there. The last two dress the player; the rest colour the level.
struct Palette {
  Color ground, step, deck, ledge, mover, accent, sky, body, trim;
};

MeshPtr Cube() { return Primitives::Shared(PrimitiveType::Cube); }

// Makes a solid box that travels between two points with the same wait, travel time and easing at
// both ends. A spin of zero means none.
GameObject* Mover(const char* name, Vector3 from, Vector3 to, Vector3 size, const MaterialPtr& mat, float wait,
                  float travel, MoverDetailsEasingType easing, float spin = 0.0f) {
  GameObject* go = SolidBox(name, from, size, mat);
  // Placed in fractions of the box: its top face is at 0.5, so 0.51 lays the stripe just on it
  // whatever the box's size.
  Part(go, "Stripe", Cube(), Glow(Color::FromBytes(255, 230, 120)), {0, 0.51f, 0}, {0.9f, 0.02f, 0.15f});
  // The target is a separate root object, since as a child of the platform it would be carried
  // along and never be reached.
  GameObject* target = Empty(nullptr, (std::string(name) + "Target").c_str(), to);
  go->SetActive(false);  // the mover reads its ends when it is switched on
  auto* m = go->AddComponent<PlatformMover>();
  m->targetTransform = target->transform();
  for (PlatformMoverLocationDetails* end : {&m->details.start, &m->details.target}) {
    end->waitTime = wait;
    end->timeToNextTargetTime = travel;
    end->easingToNextTarget = easing;
  }
  if (spin != 0.0f) {
    m->details.spin.isSpinToTarget = true;
    m->details.spin.spinRevolutions = spin;
  }
  // Comes after the last of the details, spin included, because they must be in place by the time
  // the mover reads them.
  go->SetActive(true);
  return go;
}

// Stone legs from a floating piece down into the water, so nothing hangs in the air.
void Pillars(Vector3 top, Vector3 size, const MaterialPtr& mat) {
  // The same height as the water plane in Course; move one and the other must follow.
  const float bottom = -8.0f;
  // Measured from the piece's underside. The start pad at y -0.5, 1 thick, has its underside at
  // -1, so its legs are 7 long and centred at -4.5. The 0.4 inset keeps a leg 0.5 wide 0.15 inside
  // the edge.
  const float h = top.y - size.y / 2 - bottom;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      Part(nullptr, "Pillar", Cube(), mat, {top.x + sx * (size.x / 2 - 0.4f), bottom + h / 2, top.z + sz * (size.z / 2 - 0.4f)},
           {0.5f, h, 0.5f});
}

// The course: start pad, steps up, a gap, a moving bridge, a ledge, a lift and the goal; side
// yards with a gentle ramp, a slope too steep to climb, a spinning disc and a jump pad.
void Course(const Palette& p, bool second) {
  auto ground = Flat(p.ground), step = Flat(p.step), deck = Flat(p.deck), ledge = Flat(p.ledge), mover = Flat(p.mover);
  SolidBox("Start", {0, -0.5f, 0}, {10, 1, 10}, ground);
  // The steps are walked as the ramp under them, as stairs in most games are.
  for (int i = 0; i < 5; ++i)
    Part(nullptr, "Steps", Cube(), step, {0, 0.125f * float(i + 1), 5.4f + 0.8f * float(i)}, {4, 0.25f * float(i + 1), 0.8f});
  // The tilted box climbs about 1.2 in 4.1 units, from near the pad's top at 0 to about 1.25, the
  // height of the last step and of the deck.
  GameObject* stairs = SolidBox("Steps", {0, 0.55f, 7.0f}, {4, 0.2f, 4.3f}, step, {-16.2f, 0, 0});
  // Hides the box but leaves its collider, so the player sees steps and walks a smooth slope.
  stairs->GetComponent<MeshRenderer>()->set_enabled(false);
  // The deck ends at z 15.5 and the island begins at z 18. Both tops are at 1.25, so the jump
  // between them is level and 2.5 long.
  SolidBox("Deck", {0, 0.75f, 12.5f}, {5, 1.0f, 6}, deck);
  SolidBox("Island", {0, 0.75f, 20.0f}, {4, 1.0f, 4}, deck);  // a 4-unit gap before it
  // At its near end the 3-unit bridge covers z 22 to 25 and touches the island; at its far end it
  // covers 29 to 32 and touches the far deck. Its top, 1.05 plus 0.2, is flush with both at 1.25.
  Mover("Bridge", {0, 1.05f, 23.5f}, {0, 1.05f, 30.5f}, {3, 0.4f, 3}, mover, 1.2f, 2.5f,
        second ? MoverDetailsEasingType::Linear : MoverDetailsEasingType::EaseInOut);
  SolidBox("FarDeck", {0, 0.75f, 35.5f}, {6, 1.0f, 7}, deck);
  SolidBox("Ledge", {0, 2.25f, 41.0f}, {6, 1.0f, 4}, ledge);  // 1.5 above the deck
  // The lift's top goes from 2.75, level with the ledge, to 5.75, level with the goal. It leaves
  // half a unit free on either side in z.
  Mover("Lift", {0, 2.55f, 45.0f}, {0, 5.55f, 45.0f}, {3, 0.4f, 3}, mover, 1.5f, 2.0f,
        MoverDetailsEasingType::EaseInOut);
  SolidBox("Goal", {0, 5.25f, 50.0f}, {6, 1.0f, 6}, Flat(p.accent, 0.2f));
  auto stone = Flat(Color::Lerp(p.ledge, Color::Gray(), 0.5f));
  // Repeats by hand the places and sizes of the fixed pieces that stand on legs. A piece that is
  // moved or resized must be changed here too, or its legs stay behind.
  const struct {
    Vector3 at, size;
  } pieces[] = {{{0, -0.5f, 0}, {10, 1, 10}},      {{0, 0.75f, 12.5f}, {5, 1, 6}}, {{0, 0.75f, 20}, {4, 1, 4}},
                {{0, 0.75f, 35.5f}, {6, 1, 7}},    {{0, 2.25f, 41}, {6, 1, 4}},    {{0, 5.25f, 50}, {6, 1, 6}},
                {{-8.5f, 1.35f, 7.5f}, {3, 0.6f, 4.5f}}, {{8.5f, 4.0f, 12}, {3, 0.5f, 3}}};
  for (const auto& piece : pieces) Pillars(piece.at, piece.size, stone);
  // Flowers and bushes on the start pad.
  const Color petals[] = {Color::FromBytes(255, 90, 120), Color::FromBytes(255, 220, 80), Color::FromBytes(200, 120, 255)};
  for (int i = 0; i < 9; ++i) {
    const Vector3 at{-4.2f + float(i % 3) * 0.4f + (i / 3) * 7.6f * (i % 2 ? 1.0f : 0.0f), 0.15f, -4.0f + float(i) * 0.9f};
    Part(nullptr, "Flower", Primitives::Shared(PrimitiveType::Sphere), Flat(petals[i % 3], 0.2f), at, Vector3(0.3f));
  }
  Part(nullptr, "Bush", Primitives::Shared(PrimitiveType::Sphere), Flat(Color::FromBytes(60, 140, 60)), {3.8f, 0.4f, -3.5f},
       {1.4f, 1.0f, 1.4f});
  Part(nullptr, "Bush", Primitives::Shared(PrimitiveType::Sphere), Flat(Color::FromBytes(70, 160, 70)), {-3.6f, 0.35f, 3.2f},
       {1.2f, 0.8f, 1.2f});
  // The flag on the goal.
  Part(nullptr, "FlagPole", Primitives::Shared(PrimitiveType::Cylinder), Flat(Color::White()), {2, 6.75f, 51.5f},
       {0.12f, 1.0f, 0.12f});
  Part(nullptr, "Flag", Cube(), Glow(p.accent), {2.6f, 7.4f, 51.5f}, {1.1f, 0.7f, 0.05f});

  // Side yard left: a gentle ramp up onto a balcony, and a slope too steep to walk.
  SolidBox("Ramp", {-8.5f, 0.9f, 2.0f}, {3, 0.3f, 7}, step, {-15, 0, 0});
  SolidBox("Balcony", {-8.5f, 1.35f, 7.5f}, {3, 0.6f, 4.5f}, deck);
  SolidBox("SteepSlope", {-8.5f, 1.2f, -4.2f}, {3, 0.3f, 4}, ledge, {70, 0, 0});
  // Side yard right: a spinning disc and a jump pad up to a high perch.
  GameObject* disc = Mover("Spinner", {8.5f, -0.2f, 2}, {8.5f, -0.2f, 2}, {4, 0.4f, 4}, mover, 0.5f, 3.0f,
                           MoverDetailsEasingType::Linear, 1.0f);
  (void)disc;
  GameObject* pad = SolidBox("JumpPad", {8.5f, 0.05f, 7}, {2, 0.1f, 2}, Flat(Color::FromBytes(255, 90, 60), 0.4f));
  // The tag and the trigger go on a child, so the pad itself stays solid underfoot.
  GameObject* padZone = Empty(pad, "JumpZone", {0, 1.0f, 0});
  padZone->tag = "JumpPlatform";
  auto* zone = padZone->AddComponent<BoxCollider>();
  zone->set_isTrigger(true);
  // In the pad's own scale: 10 times its thickness of 0.1 is a zone 1 unit high, and 0.9 of its
  // 2-unit width is 1.8. The zone reaches about 0.55 above the pad.
  zone->set_size({0.9f, 10.0f, 0.9f});
  SolidBox("Perch", {8.5f, 4.0f, 12.0f}, {3, 0.5f, 3}, ledge);
  // Water far below, where a fall ends.
  auto water = Flat(Color(0.2f, 0.45f, 0.7f, 1));
  Part(nullptr, "Water", Primitives::Plane(300, 300), water, {0, -8, 20});
}

void BuildLevel(World& world, bool second) {
  const Palette p = second ? Palette{Color::FromBytes(120, 95, 150), Color::FromBytes(230, 170, 90),
                                     Color::FromBytes(200, 120, 160), Color::FromBytes(110, 80, 140),
                                     Color::FromBytes(90, 200, 210), Color::FromBytes(255, 200, 60),
                                     Color::FromBytes(250, 170, 140), Color::FromBytes(70, 170, 120),
                                     Color::FromBytes(240, 240, 240)}
                           : Palette{Color::FromBytes(110, 180, 90), Color::FromBytes(230, 210, 150),
                                     Color::FromBytes(200, 150, 100), Color::FromBytes(150, 110, 80),
                                     Color::FromBytes(90, 140, 230), Color::FromBytes(255, 90, 80),
                                     Color::FromBytes(150, 200, 250), Color::FromBytes(230, 60, 60),
                                     Color::FromBytes(40, 80, 200)};
  // These settings are static and outlive a scene, so they are reset before the level sets its
  // own.
  RenderSettings::Reset();
  RenderSettings::ambientLight = {0.5f, 0.52f, 0.6f, 1};
  RenderSettings::skyTopColor = p.sky * 0.8f;
  RenderSettings::skyHorizonColor = Color::Lerp(p.sky, Color::White(), 0.5f);
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  // Taken from the horizon colour, which must be set by then, so distant pieces fade into the sky.
  RenderSettings::fogColor = RenderSettings::skyHorizonColor;
  RenderSettings::fogStartDistance = 30;
  // Linear between the two distances: the goal, about 58 from the camera's first place, starts
  // roughly a third fogged.
  RenderSettings::fogEndDistance = 120;
  Sun({50, -35, 0}, {1, 0.96f, 0.9f}, 1.05f);
  world.CreateObject("LayersManager")->AddComponent<LayersManager>();

  Course(p, second);
  // Just above the pad's top at 0. The object is kept as well as its position, since the level
  // holds on to its transform.
  GameObject* spawn = Empty(nullptr, "Spawn", {0, 0.05f, -2.0f});
  GameObject* player = BuildPlatformPlayer(second, p.body, p.trim, spawn->transform()->position());

  // Six units behind the spawn point, a first view that the follower then works from.
  Camera* cam = MainCamera({0, 3, -8}, {15, 0, 0}, 60.0f);
  auto* follow = cam->gameObject()->AddComponent<TarlekPlayerCamera>();
  follow->PlayerTarget = player;
  follow->Distance = 7.0f;
  follow->Height = 3.4f;
  follow->yRotation = -18.0f;  // looking down on the course a little

  GameObject* canvas = SceneCanvas(second ? "TarlekLevel" : "NimboLevel");
  Label(canvas, "Title", second ? "TARLEK'S TOWERS" : "NIMBO'S HILLS", 30, Color::White(), TextAnchor::UpperLeft, {0, 1},
        {230, -36}, {400, 50});
  Text* message = Label(canvas, "Message", "", 44, p.accent, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 60},
                        {900, 80});
  Label(canvas, "Help", "Move WASD / stick    Turn mouse, Z C / right stick    Jump Space / A    Esc hub", 16,
        Color(1, 1, 1, 0.85f), TextAnchor::LowerCenter, {0.5f, 0}, {0, 24}, {1200, 30});
  auto* level = world.CreateObject("PlatformLevel")->AddComponent<PlatformLevel>();
  // Asks for the base type, so the same line finds either player's machine.
  level->player = player->GetComponent<PlatformPlayerMachine>();
  level->spawn = spawn->transform();
  // The label was made empty; the level holds it so that it can fill in the text during play.
  level->message = message;
  // Confetti over the goal and a fanfare, waiting for the player to arrive.
  GameObject* party = Empty(nullptr, "GoalParty", {0, 9.0f, 50.0f});
  auto* confetti = party->AddComponent<ParticleSystem>();
  confetti->shape = ParticleShape::Sphere;
  confetti->shapeRadius = 2.5f;
  confetti->rateOverTime = 60.0f;
  confetti->startSpeed = MinMax(1.0f, 4.0f);
  confetti->startLifetime = MinMax(1.5f, 2.5f);
  confetti->startSize = MinMax(0.15f, 0.3f);
  confetti->gravityModifier = 0.3f;
  confetti->startColor = p.accent;
  confetti->startColor2 = Color::FromBytes(120, 220, 255);
  AddSound(party, SideSound::Blip, 0.8f);
  // Confetti and sound share this object, so switching it on starts the celebration as one.
  party->SetActive(false);
  level->goalEffect = party;
  AddSound(cam->gameObject(), SideSound::Music, 0.35f, true);
  Debug::Log(second ? "[TarlekPlatforms] Scene built" : "[NimboPlatforms] Scene built");
}

}  // namespace

void BuildNimboPlatformsScene(World& world) { BuildLevel(world, false); }
void BuildTarlekPlatformsScene(World& world) { BuildLevel(world, true); }

}  // namespace content::side
