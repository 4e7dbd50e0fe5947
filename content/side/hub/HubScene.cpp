/*
 * Puts the walkable town together and wires its parts to each other. BuildCityHubScene creates the
 * manager first, because the arcade, the cars and the boats take it as an argument, and the player
 * before the cars and boats for the same reason. The hints come after the HUD canvas they sit on
 * and are stored in fields of the manager and the activator. The teleporter is built last and
 * links the square to the quay.
 */
#include "content/side/hub/HubScene.h"

#include <string>
#include <vector>

#include "content/side/SideBuild.h"
#include "content/side/SideSounds.h"
#include "content/side/hub/HubLayout.h"
#include "content/side/hub/HubParts.h"
#include "content/side/platform/PlatformPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Text.h"
#include "content/ui/UiBuild.h"
#include "game/side/hub/Teleport.h"
#include "game/side/hub/CityManager.h"
#include "game/side/hub/PlayerUiActivator.h"
#include "game/side/platform/LayersManager.h"
#include "game/side/platform/PlatformLevel.h"
#include "game/side/platform/PlayerMachine.h"
#include "game/side/platform/TarlekPlayerCamera.h"

namespace content::side {

using namespace engine;
using namespace gorsan;
using namespace hub;

namespace {

// Returns the label's object hidden, for its new owner to show. The hints share one spot on the
// screen, so two shown together would overlap. `out` also yields the Text itself.
GameObject* Hint(GameObject* canvas, const char* name, const std::string& text, Text** out = nullptr) {
  Text* t = Label(canvas, name, text, 26, Color::FromBytes(255, 235, 140), TextAnchor::MiddleCenter, {0.5f, 0.3f},
                  {0, 0}, {900, 50});
  t->gameObject()->SetActive(false);
  if (out) *out = t;
  return t->gameObject();
}

}  // namespace

void BuildCityHubScene(World& world) {
  RenderSettings::Reset();
  RenderSettings::ambientLight = {0.42f, 0.44f, 0.5f, 1};
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogStartDistance = 60;
  RenderSettings::fogEndDistance = 220;
  GameObject* sun = Sun({48, -35, 0}, {1.0f, 0.95f, 0.85f}, 1.1f);
  world.CreateObject("LayersManager")->AddComponent<LayersManager>();

  auto* manager = world.CreateObject("CityManager")->AddComponent<CityManager>();
  manager->sun = sun;

  BuildTown(world);
  BuildHarbour(world);

  // The player on foot and his camera.
  GameObject* spawn = Empty(nullptr, "PlayerSpawn", {0, 0.05f, -10});
  GameObject* player = BuildPlatformPlayer(true, Color::FromBytes(60, 130, 220), Color::FromBytes(240, 200, 60),
                                           spawn->transform()->position());
  auto* activator = player->AddComponent<PlayerUiActivator>();
  // Each mask must match the layer that the builder puts on its objects; HubTown.cpp does so for
  // doors, cabinets and garage. carDoorLayer takes the garage's layer.
  activator->doorLayer = Layers::Bit(kDoorLayer);
  activator->carLayer = Layers::Bit(kCarLayer);
  activator->arcadeCabLayer = Layers::Bit(kCabinetLayer);
  activator->boatLayer = Layers::Bit(kBoatLayer);
  activator->carDoorLayer = Layers::Bit(kGarageLayer);
  activator->manager = manager;
  Camera* cam = MainCamera({0, 3, -16}, {15, 0, 0}, 60.0f);
  auto* follow = cam->gameObject()->AddComponent<TarlekPlayerCamera>();
  follow->PlayerTarget = player;
  follow->Distance = 6.5f;
  follow->Height = 2.8f;
  follow->yRotation = -12.0f;
  AddSound(cam->gameObject(), SideSound::Music, 0.3f, true);
  manager->player = player;
  manager->playerCam = cam->gameObject();
  manager->activator = activator;
  auto* fallGuard = world.CreateObject("FallGuard")->AddComponent<PlatformLevel>();
  fallGuard->player = player->GetComponent<PlatformPlayerMachine>();
  fallGuard->spawn = spawn->transform();
  // Lies between the water's surface at -0.6 and the top of the seabed at -4.5, so a sinking
  // player passes it before reaching the bottom.
  fallGuard->killHeight = -3.0f;
  fallGuard->announceGround = false;

  // The arcade's camera comes back inactive, which leaves the player's camera in use at the start.
  manager->arcadeCam = BuildArcade(world, manager);
  BuildCars(world, manager, player);
  BuildBoats(world, manager, player);
  manager->raceObjects = BuildRace(world);

  GameObject* canvas = SceneCanvas("HubHud", false);
  Label(canvas, "Title", "GORSAN TOWN", 30, Color::White(), TextAnchor::UpperLeft, {0, 1}, {230, -36}, {400, 50});
  Label(canvas, "Help",
        "Walk WASD    Turn mouse, Z C    Jump Space    G car or boat    E door    O chest    P play    N night    F5 F6 race",
        16, Color(1, 1, 1, 0.9f), TextAnchor::LowerCenter, {0.5f, 0}, {0, 24}, {1250, 30});
  // The car and boat hints belong to the manager, the door, garage and arcade hints to the
  // activator.
  manager->carUiText = Hint(canvas, "CarHint", "G - get in and drive");
  manager->boatUiText = Hint(canvas, "BoatHint", "G - take the boat");
  activator->doorUiText = Hint(canvas, "DoorHint", "E - open or close the door");
  activator->carDoorUiText = Hint(canvas, "GarageHint", "E - open or close the garage");
  activator->arcadeUiText = Hint(canvas, "ArcadeHint", "P - play", &activator->arcadeTitle);

  // A teleporter on the square takes the player down to the boats.
  GameObject* pad = Part(nullptr, "TeleportPad", Primitives::Shared(PrimitiveType::Cylinder),
                         Glow(Color::FromBytes(120, 255, 230)), {9, 0.03f, -10}, {2.2f, 0.03f, 2.2f});
  auto* zone = pad->AddComponent<BoxCollider>();
  zone->set_isTrigger(true);
  // Given in the flat pad's local units: 60 times the scale 0.03 makes the zone 1.8 high, and 0.8
  // times 2.2 makes it 1.76 across.
  zone->set_size({0.8f, 60, 0.8f});
  auto* teleport = pad->AddComponent<Teleport>();
  teleport->player = player;
  // Stands at z -39.5, 2.5 inland of the quay's edge, and is turned to face the water.
  teleport->teleportPoint = Empty(nullptr, "Quay", {0, 0.05f, kQuayZ + 2.5f}, {0, 180, 0})->transform();
  GameObject* flash = Part(pad, "Beam", Primitives::Shared(PrimitiveType::Cylinder), Glow(Color(0.5f, 1, 0.9f, 0.35f)),
                           {0, 25, 0}, {0.8f, 25, 0.8f});
  // Glow leaves blending as it is, and the beam's alpha of 0.35 needs it to show.
  flash->GetComponent<MeshRenderer>()->sharedMaterial()->blendMode = BlendMode::Transparent;
  GameObject* tintGo = ui::Panel(canvas, "TeleportFade", Color::Clear());
  auto* tf = tintGo->AddComponent<TeleportFade>();
  tf->teleport = teleport;
  Debug::Log("[CityHub] Scene built");
}

}  // namespace content::side
