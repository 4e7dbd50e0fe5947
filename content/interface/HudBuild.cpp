// The in-game HUD: portrait and bars top left, targets and time top centre, score and cash top
// right, weapon and explosive bottom right, gadgets bottom left, the crosshair in the middle, and
// the intro, notices and hit overlay over it all. Text is white with a dark outline so it reads
// over the bright sky.
#include "content/interface/InterfaceBuild.h"
#include "content/interface/Widgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/GamePanel.h"
#include "game/interface/InterfaceScript.h"
#include "game/interface/MobileJoystick.h"
#include "game/interface/map/Minimap.h"
#include "game/interface/QTweenAlpha.h"
#include "game/interface/QTweenBlink.h"
#include "game/interface/QTweenColor.h"
#include "game/interface/QTweenPosition.h"
#include "game/interface/TouchButtonPointer.h"
#include "game/ads/AdsOverlay.h"
#include "game/data/GameData.h"

using namespace engine;
using namespace gorsan;

namespace content::interface {

namespace {

const Color kHealthRed{0.9f, 0.2f, 0.2f, 1};
const Color kHealthGreen{0.3f, 0.85f, 0.35f, 1};
const Color kBulletTimeBlue{0.3f, 0.7f, 1.0f, 1};
const Color kVehicleOrange{1.0f, 0.62f, 0.2f, 1};
const Color kBossRed{1.0f, 0.38f, 0.32f, 1};

// A pop when the value changes: up to 1.25 and back.
QTweenScale* Pop(GameObject* go, float amount = 1.25f) {
  auto* t = go->AddComponent<QTweenScale>();
  t->from = Vector3(amount);
  t->to = Vector3(1.0f);
  t->duration = 0.3f;
  t->set_enabled(false);
  return t;
}

// A bar with its fill (pivot left, scaled in x by the HUD) and the fill's warning colour tween.
GameObject* Bar(GameObject* parent, const char* name, Vector2 pos, Color fill, Color pulse, const char* icon) {
  GameObject* bar = Node(parent, name, {0, 1}, pos, {230, 22});
  Picture(bar, {0, 0, 0, 0.55f}, "Icons/Panel");
  GameObject* fillGo = Node(bar, "BarFill", {0, 0.5f}, {3, 0}, {224, 16});
  fillGo->GetComponent<RectTransform>()->pivot = {0, 0.5f};
  Picture(fillGo, fill, "Icons/Panel");
  auto* tween = fillGo->AddComponent<QTweenColor>();
  tween->from = pulse;
  tween->to = fill;
  tween->duration = 0.5f;
  tween->playStyle = QTweener::Style::PingPong;
  tween->includeChildren = false;
  tween->set_enabled(false);
  Picture(Node(bar, "Icon", {0, 0.5f}, {-18, 0}, {26, 26}), fill, icon);
  return bar;
}

// A labelled row of the best-result list of the intro and the results.
void ProgressRows(GameObject* progress, float width, float rowHeight) {
  const char* rows[] = {"TargetScore", "TargetTime", "HiddenPackage"};
  const char* icons[] = {"Icons/Score", "Icons/Clock", "Icons/Star"};
  for (int i = 0; i < 3; ++i) {
    GameObject* row = Node(progress, rows[i], {0.5f, 1}, {0, -rowHeight * (float(i) + 0.5f)}, {width, rowHeight});
    Picture(Node(row, "Icon", {0, 0.5f}, {30, 0}, {40, 40}), kGold, icons[i]);
    Picture(Node(row, "Circle", {0, 0.5f}, {30, 0}, {34, 34}), {1, 1, 1, 0.35f}, "Icons/JoystickBase");
    Words(Node(row, "Text", {0, 0.5f}, {70 + (width - 80) / 2, 0}, {width - 80, rowHeight}), "", 26, Color::White(),
          TextAnchor::MiddleLeft);
  }
}

// The pick-up notice copied for each pick-up: icon, header and description over the crosshair.
GameObject* PickUpTemplate(World& world) {
  GameObject* t = world.CreateTemplate("PickUpNotice");
  t->layer = 5;
  auto* rt = t->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->sizeDelta = {600, 120};
  auto* rise = t->AddComponent<QTweenPosition>();
  rise->from = {0, 64, 0};
  rise->to = {0, 150, 0};
  rise->duration = 2.2f;
  auto* fade = t->AddComponent<QTweenAlpha>();
  fade->from = 1;
  fade->to = 0;
  fade->startDelay = 1.2f;
  fade->duration = 1.0f;
  GameObject* icon = Node(t, "Icon", {0.5f, 0.5f}, {0, 128}, {96, 96});
  Picture(icon, Color::White());
  icon->AddComponent<QTweenPosition>()->set_enabled(false);
  auto* grow = icon->AddComponent<QTweenScale>();
  grow->from = Vector3(0.001f);
  grow->to = Vector3(1.0f);
  grow->duration = 0.35f;
  auto* spin = icon->AddComponent<QTweenRotation>();
  spin->from = {0, 0, -180};
  spin->to = {0, 0, 0};
  spin->duration = 0.35f;
  Words(Node(t, "Header", {0.5f, 0.5f}, {0, 30}, {600, 50}), "", 40, Color::White());
  Words(Node(t, "Description", {0.5f, 0.5f}, {0, -12}, {600, 36}), "", 26, Color::White());
  return t;
}

GameObject* TouchButton(GameObject* parent, const char* name, const char* icon, Vector2 anchor, Vector2 pos,
                        float size = 120) {
  GameObject* go = Node(parent, name, anchor, pos, {size, size});
  Image* img = go->AddComponent<Image>();
  img->sprite = Sprites::Get("Icons/Circle");
  img->color = {1, 1, 1, 0.28f};
  go->AddComponent<Button>()->targetGraphic = img;
  go->AddComponent<TouchButtonPointer>();
  Picture(Node(go, "Icon", {0.5f, 0.5f}, {0, 0}, {size * 0.55f, size * 0.55f}), Color::White(), icon);
  return go;
}

GameObject* Joystick(GameObject* parent, const char* name, const char* horizontal, const char* vertical, Vector2 pos) {
  GameObject* base = Node(parent, name, {pos.x < 0 ? 1.0f : 0.0f, 0}, pos, {220, 220});
  Picture(base, {1, 1, 1, 0.25f}, "Icons/JoystickBase");
  GameObject* knob = Node(base, "Knob", {0.5f, 0.5f}, {0, 0}, {100, 100});
  Image* img = knob->AddComponent<Image>();
  img->sprite = Sprites::Get("Icons/JoystickKnob");
  img->color = {1, 1, 1, 0.5f};
  auto* js = knob->AddComponent<MobileJoystick>();
  js->horizontalAxisName = horizontal;
  js->verticalAxisName = vertical;
  return base;
}

}  // namespace

GameObject* BuildHud(GameObject* root, gorsan::InterfaceScript* ui) {
  World& world = *root->world();
  GameObject* panel = Screen(root, "GamePanel");
  // Phones carry the advert banner across the top for the whole scene: the HUD starts below it.
  if (GameData::mobile) {
    auto* rt = panel->GetComponent<RectTransform>();
    rt->sizeDelta = {0, -AdsOverlay::kBannerHeight};
    rt->anchoredPosition = {0, -AdsOverlay::kBannerHeight * 0.5f};
  }
  auto* hud = panel->AddComponent<gorsan::GamePanel>();
  ui->gamePanelScript = hud;

  // Hit overlay first, so everything else draws over it.
  GameObject* hit = Stretch(panel, "Hit");
  Picture(hit, Color::White(), "Interface/Hit3");
  hud->hit = hit;

  // At the screen's centre, where shots go, also when the phone's banner shortens the panel.
  const float screenCentre = GameData::mobile ? AdsOverlay::kBannerHeight * 0.5f : 0.0f;
  GameObject* crosshair = Node(panel, "Crosshair", {0.5f, 0.5f}, {0, screenCentre}, {56, 56});
  Picture(crosshair, Color::White(), "Crosshairs/DefaultOff");
  Pop(crosshair, 1.6f);
  auto* flash = crosshair->AddComponent<QTweenAlpha>();
  flash->from = 0;
  flash->to = 1;
  flash->duration = 0.25f;
  flash->set_enabled(false);
  hud->crosshair = crosshair;

  // Top left: portrait, health and bullet time.
  GameObject* player = Node(panel, "Player", {0, 1}, {58, -58}, {84, 84});
  Picture(player, {0, 0, 0, 0.5f}, "Icons/Circle");
  Picture(Node(player, "Icon", {0.5f, 0.5f}, {0, 0}, {64, 64}), Color::White(), "Targets/Gorsan");
  hud->player = player;
  GameObject* health = Bar(panel, "Health", {245, -40}, kHealthGreen, kHealthRed, "Icons/Health");
  Pop(health, 1.15f);
  hud->health = health;
  hud->bulletTime = Bar(panel, "BulletTime", {245, -74}, kBulletTimeBlue, Color::White(), "Icons/Clock");
  // While driving, the vehicle's health takes the hero's place.
  hud->vehicleHealth = Bar(panel, "VehicleHealth", {245, -40}, kVehicleOrange, kHealthRed, "Icons/Vehicle");

  // Top centre: targets left and the clock.
  GameObject* target = Node(panel, "Target", {0.5f, 1}, {-70, -42}, {130, 56});
  Picture(target, kPlate, "Icons/Panel");
  Picture(Node(target, "Icon", {0, 0.5f}, {30, 0}, {40, 40}), {1.0f, 0.45f, 0.35f, 1}, "Targets/Enemy");
  Words(Node(target, "TargetValue", {0.5f, 0.5f}, {20, 0}, {80, 50}), "x 0", 30);
  Pop(target);
  hud->target = target;
  GameObject* time = Node(panel, "Time", {0.5f, 1}, {75, -42}, {130, 56});
  Picture(time, kPlate, "Icons/Panel");
  Picture(Node(time, "Icon", {0, 0.5f}, {28, 0}, {34, 34}), Color::White(), "Icons/Clock");
  Words(Node(time, "Value", {0.5f, 0.5f}, {18, 0}, {90, 50}), "0:00", 30);
  hud->time = time;

  // Top right: score and cash.
  GameObject* score = Node(panel, "Score", {1, 1}, {-130, -40}, {230, 56});
  Picture(score, kPlate, "Icons/Panel");
  Picture(Node(score, "Icon", {0, 0.5f}, {30, 0}, {38, 38}), kGold, "Icons/Score");
  Words(Node(score, "ScoreValue", {0.5f, 0.5f}, {20, 0}, {170, 50}), "0", 34, Color::White(), TextAnchor::MiddleRight);
  Pop(score);
  hud->score = score;
  GameObject* cash = Node(panel, "Cash", {1, 1}, {-130, -102}, {230, 50});
  Picture(cash, kPlate, "Icons/Panel");
  Picture(Node(cash, "Icon", {0, 0.5f}, {28, 0}, {34, 34}), {0.3f, 0.9f, 0.45f, 1}, "Icons/Cash");
  Words(Node(cash, "CashValue", {0.5f, 0.5f}, {20, 0}, {170, 46}), "$0", 28, {0.55f, 1.0f, 0.6f, 1}, TextAnchor::MiddleRight);
  Pop(cash);
  hud->cash = cash;

  // Right, under the cash: the minimap. The map camera draws into its window, so only the frame
  // and the hero's arrow are drawn over it.
  GameObject* minimapGroup = Node(panel, "Minimap", {1, 1}, {-130, -252}, {230, 230});
  constexpr float kFrame = 5;
  const Color frame{0.05f, 0.07f, 0.12f, 0.9f};
  Picture(Node(minimapGroup, "FrameTop", {0.5f, 1}, {0, -kFrame / 2}, {230, kFrame}), frame);
  Picture(Node(minimapGroup, "FrameBottom", {0.5f, 0}, {0, kFrame / 2}, {230, kFrame}), frame);
  Picture(Node(minimapGroup, "FrameLeft", {0, 0.5f}, {kFrame / 2, 0}, {kFrame, 230}), frame);
  Picture(Node(minimapGroup, "FrameRight", {1, 0.5f}, {-kFrame / 2, 0}, {kFrame, 230}), frame);
  GameObject* view = Node(minimapGroup, "View", {0.5f, 0.5f}, {0, 0}, {230 - 2 * kFrame, 230 - 2 * kFrame});
  Picture(Node(minimapGroup, "Hero", {0.5f, 0.5f}, {0, 0}, {22, 22}), Color::White(), "MinimapIcons/Hero");
  GameObject* pointers = Node(minimapGroup, "MinimapIcons", {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* minimap = minimapGroup->AddComponent<gorsan::Minimap>();
  minimap->minimapView = view->GetComponent<RectTransform>();
  minimap->minimapIconsTransform = pointers->transform();
  minimap->rimRadius = (230 - 2 * kFrame) / 2 - 12;
  hud->minimap = minimapGroup;

  // Bottom right: the weapon in hand and the explosive above it.
  GameObject* weapon = Node(panel, "Weapon", {1, 0}, {-150, 62}, {260, 90});
  Picture(weapon, kPlate, "Icons/Panel");
  Picture(Node(weapon, "WeaponIcon", {0, 0.5f}, {80, 0}, {128, 80}), Color::White(), "Icons/DesertEagle");
  Words(Node(weapon, "WeaponAmmo", {1, 0.5f}, {-52, 0}, {100, 70}), "0", 44, Color::White(), TextAnchor::MiddleRight);
  GameObject* inf = Node(weapon, "InfinityIcon", {1, 0.5f}, {-50, 0}, {64, 64});
  Picture(inf, Color::White(), "Icons/Infinity");
  Pop(weapon, 1.2f);
  hud->weapon = weapon;
  GameObject* explosive = Node(panel, "Explosive", {1, 0}, {-95, 150}, {150, 64});
  Picture(explosive, kPlate, "Icons/Panel");
  Picture(Node(explosive, "ExplosiveIcon", {0, 0.5f}, {36, 0}, {52, 52}), {0.6f, 0.8f, 0.4f, 1}, "Icons/Grenade");
  Words(Node(explosive, "ExplosiveAmmo", {1, 0.5f}, {-40, 0}, {70, 56}), "0", 34, Color::White(), TextAnchor::MiddleRight);
  Picture(Node(explosive, "InfinityIcon", {1, 0.5f}, {-40, 0}, {48, 48}), Color::White(), "Icons/Infinity");
  Pop(explosive, 1.2f);
  hud->explosive = explosive;

  // Bottom left: gadget icons, and the controls hint.
  // On phones the left stick owns the bottom-left corner, so the gadgets sit under the bars.
  const bool phone = GameData::mobile;
  GameObject* gadgets = phone ? Node(panel, "Gadgets", {0, 1}, {150, -140}, {260, 64})
                              : Node(panel, "Gadgets", {0, 0}, {150, 50}, {260, 64});
  const char* names[] = {"TimeFreeze", "Pigeon", "Magnet", "CashForKills", "RapidFire"};
  for (int i = 0; i < 5; ++i) {
    std::string sprite = std::string("Icons/") + names[i];
    GameObject* icon = Node(gadgets, names[i], {0, 0.5f}, {32 + 50.0f * float(i), 0}, {44, 44});
    Picture(icon, {1.0f, 0.6f, 0.25f, 1}, sprite.c_str());
  }
  auto* blink = gadgets->AddComponent<QTweenBlink>();
  blink->set_enabled(false);
  hud->gadgets = gadgets;
  GameObject* controls = Node(panel, "Controls", {0, 0}, {190, 110}, {360, 30});
  Words(controls, T("HelpPauseText"), 18, {1, 1, 1, 0.8f}, TextAnchor::MiddleLeft, false);
  hud->controls = controls;

  // The vehicle hint and its help message, bottom centre.
  // On phones the prompt is tapped, above the sticks' reach.
  GameObject* vehicle = Node(panel, "Vehicle", {0.5f, 0}, {0, phone ? 300.0f : 150.0f}, {340, 52});
  GameObject* enter = Plate(vehicle, "VehicleEnter", {0.5f, 0.5f}, {0, 0}, {340, 52});
  Picture(Node(enter, "Key", {0, 0.5f}, {30, 0}, {38, 38}), Color::White(), "Icons/Key");
  Words(Node(enter, "Text", {0.5f, 0.5f}, {20, 0}, {280, 46}), T("EnterVehicleText"), 24);
  GameObject* exit = Plate(vehicle, "VehicleExit", {0.5f, 0.5f}, {0, 0}, {340, 52});
  Picture(Node(exit, "Key", {0, 0.5f}, {30, 0}, {38, 38}), Color::White(), "Icons/Key");
  Words(Node(exit, "Text", {0.5f, 0.5f}, {20, 0}, {280, 46}), T("ExitVehicleText"), 24);
  hud->vehicle = vehicle;
  GameObject* message = Node(panel, "Message", {0.5f, 0}, {0, 230}, {800, 80});
  Words(Node(message, "Text", {0.5f, 0.5f}, {0, 0}, {800, 80}), "", 24);
  hud->message = message;

  // Notices over the crosshair.
  GameObject* streak = Node(panel, "KillStreak", {0.5f, 0.5f}, {0, 200}, {300, 80});
  Words(Node(streak, "Text", {0.5f, 0.5f}, {0, 0}, {300, 80}), "", 60, {1.0f, 0.45f, 0.2f, 1});
  Pop(streak, 1.6f);
  auto* streakFade = streak->AddComponent<QTweenAlpha>();
  streakFade->from = 1;
  streakFade->to = 0.6f;
  streakFade->duration = 3.0f;
  hud->killStreak = streak;
  hud->pickUps = Stretch(panel, "PickUps");

  // A boss's taunt, as a subtitle: bottom centre between the hints and the weapon, clear of the
  // crosshair and the fight; on phones, where the thumbs own the bottom, under the top row.
  GameObject* taunt = phone ? Node(panel, "Taunt", {0.5f, 1}, {0, -108}, {700, 76})
                            : Node(panel, "Taunt", {0.5f, 0}, {0, 66}, {600, 100});
  const float tauntWidth = phone ? 670.0f : 570.0f;
  Picture(taunt, kPlate, "Icons/Panel");
  Words(Node(taunt, "Speaker", {0.5f, 1}, {0, phone ? -13.0f : -16.0f}, {tauntWidth, 26}), "", 22, kBossRed);
  Words(Node(taunt, "Line", {0.5f, 0.5f}, {0, phone ? -9.0f : -13.0f}, {tauntWidth, phone ? 52.0f : 68.0f}), "",
        phone ? 22.0f : 25.0f, Color::White(), TextAnchor::MiddleCenter, false);
  auto* tauntFade = taunt->AddComponent<QTweenAlpha>();
  tauntFade->from = 1;
  tauntFade->to = 0;
  tauntFade->set_enabled(false);
  hud->taunt = taunt;
  hud->pickUpTemplate = PickUpTemplate(world);

  // The intro.
  GameObject* getReady = Node(panel, "GetReady", {0.5f, 0.5f}, {0, 60}, {1000, 140});
  Words(getReady, "GET READY !", 96, kGold);
  hud->getReady = getReady;
  GameObject* go = Node(panel, "Go", {0.5f, 0.5f}, {0, 60}, {1000, 160});
  Words(go, T("GoText"), 128, {0.4f, 1.0f, 0.45f, 1});
  Pop(go, 2.0f)->set_enabled(true);
  hud->go = go;
  GameObject* mission = Plate(panel, "Mission", {0.5f, 0.5f}, {0, 130}, {1040, 180});
  Words(Node(mission, "Header", {0.5f, 1}, {0, -44}, {1000, 60}), "", 40, kGold);
  Words(Node(mission, "Description", {0.5f, 0.5f}, {0, -26}, {940, 80}), "", 26, Color::White(),
        TextAnchor::MiddleCenter, false);
  hud->mission = mission;
  GameObject* progress = Plate(panel, "Progress", {0.5f, 0.5f}, {0, -90}, {560, 170});
  ProgressRows(progress, 540, 54);
  hud->progress = progress;

  // Touch controls, for phones. On foot the weapon and explosive panels are the fire buttons, and
  // the vehicle prompt is tapped.
  if (GameData::mobile) {
    for (GameObject* tapped : {weapon, explosive, enter, exit}) {
      Image* plate = tapped->GetComponent<Image>();
      plate->raycastTarget = true;
      tapped->AddComponent<Button>()->targetGraphic = plate;
    }
    for (GameObject* fire : {weapon, explosive}) fire->AddComponent<TouchButtonPointer>();
    GameObject* buttons = Stretch(panel, "MobileButtons");
    hud->mobileButtons = buttons;
    // The right thumb's cluster: the weapon and explosive panels fire on foot, the fire buttons
    // take their place in a vehicle; jump and drift, never shown together, share a place; none
    // overlaps another or the right stick.
    hud->joystickLeft = Joystick(buttons, "JoystickLeft", "Horizontal", "Vertical", {170, 170});
    hud->joystickRight = Joystick(buttons, "JoystickRight", "Mouse X", "Mouse Y", {-480, 140});
    hud->primaryFireButton = TouchButton(buttons, "PrimaryFireButton", "Icons/Fire", {1, 0}, {-110, 100}, 130);
    hud->secondaryFireButton = TouchButton(buttons, "SecondaryFireButton", "Icons/Grenade", {1, 0}, {-110, 240}, 100);
    hud->jumpButton = TouchButton(buttons, "JumpButton", "Icons/Jump", {1, 0}, {-260, 240}, 110);
    hud->driftButton = TouchButton(buttons, "DriftButton", "Icons/Vehicle", {1, 0}, {-260, 240}, 110);
    hud->gorsanTimeButton = TouchButton(buttons, "GorsanTimeButton", "Icons/Clock", {1, 0}, {-260, 370}, 96);
    hud->crouchButton = TouchButton(buttons, "CrouchButton", "Icons/Back", {1, 0}, {-390, 370}, 96);
    hud->cycleWeaponButton = TouchButton(buttons, "CycleWeaponButton", "Icons/Plus", {1, 0}, {-245, 147}, 70);
    hud->pauseButton = TouchButton(buttons, "PauseButton", "Icons/Pause", {0.5f, 1}, {0, -110}, 72);
    hud->touchInputRig = Stretch(buttons, "TouchInputRig");
  }
  return panel;
}

}  // namespace content::interface
