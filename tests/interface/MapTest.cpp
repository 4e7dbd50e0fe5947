// The level's map and the HUD's minimap on the game's own interface: icons follow their things and
// stack, the mission's targets get rim pointers that hide within the view, the view doubles in a
// vehicle, and a minimap without a map stays inert.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Image.h"
#include "game/characters/Gorsan.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"
#include "game/interface/map/Map.h"
#include "game/interface/map/MapIcon.h"
#include "game/interface/map/MapScreen.h"
#include "game/interface/map/Minimap.h"
#include "game/interface/map/MinimapIcon.h"
#include "game/missions/MissionManager.h"
#include "game/startup/LevelScript.h"
#include "tests/interface/InterfaceFixture.h"

namespace interface_test {
namespace {

using namespace engine;

// Builds the real level and gives each test a hero at the origin facing +z, with the HUD's minimap
// showing. Tests move things or the hero, let a few frames run and then read the map, because
// icons, pointers and the camera catch up per frame.
class MapOnTheHud : public InterfaceFixture {
 protected:
  void SetUp() override {
    GameData::skipGetReady = true;
    Build("Level");
    Seconds(0.1f);
    hero = Scripts::gorsan.get();
    // The level may not have registered a hero by now; one is built then, as the map needs
    // somebody to follow.
    if (!hero) hero = BuildHero();
    ASSERT_NE(hero, nullptr);
    map = Scripts::map.get();
    ASSERT_NE(map, nullptr);
    // Both the HUD and its game panel objects have to be active, since the map camera is enabled
    // only while the minimap shows.
    hud->gameObject()->SetActive(true);
    hud->GamePanelObjectsSetActive(true);
    minimap = map->minimap.get();
    ASSERT_NE(minimap, nullptr);
    hero->transform()->set_position({0, 0, 0});
    hero->transform()->set_rotation(Quat::identity);
    // Lets the map catch up with the hero's new place before a test reads it.
    Seconds(0.04f);
  }
  // A bare object is enough, because the icon type is passed to CreateMapIcon separately and the
  // object only supplies a position.
  GameObject* Thing(const char* name, Vector3 at) {
    GameObject* go = world->CreateObject(name);
    go->transform()->set_position(at);
    return go;
  }
  // Finds the rim pointer by the transform it tracks, as target pointers share one name. Null
  // means the thing has no pointer, which some tests expect.
  MinimapIcon* PointerOf(GameObject* thing) {
    Transform* pointers = minimap->minimapIconsTransform;
    for (int i = 0; i < pointers->childCount(); ++i)
      if (auto* p = pointers->GetChild(i)->gameObject()->GetComponent<MinimapIcon>(); p && p->itemTransform.get() == thing->transform())
        return p;
    return nullptr;
  }
  Gorsan* hero = nullptr;
  Map* map = nullptr;
  Minimap* minimap = nullptr;
};

TEST_F(MapOnTheHud, TheMinimapShowsTheMapCameraOverTheHero) {
  ASSERT_TRUE(map->mapCamera);
  EXPECT_TRUE(map->mapCamera->enabled());
  // The camera draws the "Map" layer alone, so icons must be on that layer to appear and the level
  // itself stays out of the picture.
  EXPECT_EQ(map->mapCamera->cullingMask, Layers::Bit(Layers::NameToLayer("Map")));
  hero->transform()->set_position({30, 0, -12});
  Seconds(0.04f);
  EXPECT_EQ(map->mapTargetTransform.get(), hero->transform());
  EXPECT_FLOAT_EQ(map->mapCamera->orthographicSize, 70.0f);
  EXPECT_NEAR(map->mapCameraTransform->position().x, 30.0f, 1e-3f);
  EXPECT_NEAR(map->mapCameraTransform->position().z, -12.0f, 1e-3f);
  hud->GamePanelObjectsSetActive(false);
  EXPECT_FALSE(map->mapCamera->enabled()) << "the map camera draws only while the minimap shows";
}

TEST_F(MapOnTheHud, IconsFollowTheirThingsStackUpwardsAndGoWithThem) {
  // "Default" matches neither type, so the icons keep the names that Find looks up below; a
  // matching target would turn them into "Target" icons.
  MissionManager::missionData.target = "Default";
  GameObject* enemy = Thing("Thug", {20, 1, 5});
  GameObject* car = Thing("Parked", {-8, 0, 40});
  // Depth is a running count kept by the map, and the level may already have made icons, so the
  // heights are checked relative to it.
  const float before = map->mapIconDepth;
  map->CreateMapIcon(enemy, "EnemySuit");
  map->CreateMapIcon(car, "TrafficSedan");
  map->CreateMapIcon(Thing("Lamp", {0, 0, 0}), "Lamp");  // no kind: no icon
  Seconds(0.04f);
  Transform* icons = map->mapIconsTransform;
  Transform* enemyIcon = icons->Find("EnemySuitMapIcon");
  Transform* carIcon = icons->Find("TrafficSedanMapIcon");
  ASSERT_NE(enemyIcon, nullptr);
  ASSERT_NE(carIcon, nullptr);
  EXPECT_EQ(icons->Find("LampMapIcon"), nullptr);
  EXPECT_EQ(enemyIcon->gameObject()->layer, Layers::NameToLayer("Map"));
  EXPECT_FLOAT_EQ(enemyIcon->localPosition().y, before + 1);
  EXPECT_FLOAT_EQ(carIcon->localPosition().y, before + 2);
  enemy->transform()->set_position({25, 3, -6});
  Seconds(0.04f);
  EXPECT_FLOAT_EQ(enemyIcon->localPosition().x, 25.0f);
  EXPECT_FLOAT_EQ(enemyIcon->localPosition().z, -6.0f);
  // The icon takes x and z from its thing but keeps its own stacking height: the enemy now stands
  // at y 3 and the icon has not moved up.
  EXPECT_FLOAT_EQ(enemyIcon->localPosition().y, before + 1);
  world->Destroy(enemy);
  // Destroy does not act at once, so frames have to pass before the icon can be gone.
  Seconds(0.1f);
  EXPECT_EQ(icons->Find("EnemySuitMapIcon"), nullptr);
}

TEST_F(MapOnTheHud, ATargetGetsARimPointerHiddenWithinTheView) {
  // "Enemy" covers each type that begins with it, here "EnemySoldier".
  MissionManager::missionData.target = "Enemy";
  GameObject* enemy = Thing("Thug", {0, 0, 60});
  map->CreateMapIcon(enemy, "EnemySoldier");
  MinimapIcon* pointer = PointerOf(enemy);
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->gameObject()->name, "TargetMinimapIcon");
  ASSERT_TRUE(pointer->image);
  EXPECT_TRUE(pointer->image->sprite) << "the pointer's sprite comes from the minimap icons";
  Seconds(0.04f);
  EXPECT_FALSE(pointer->image->enabled()) << "60 m ahead lies within the 70 m view";
  enemy->transform()->set_position({100, 0, 0});
  Seconds(0.04f);
  EXPECT_TRUE(pointer->image->enabled());
  // The angle runs clockwise from the hero's facing: he looks along +z and the enemy is at +x, a
  // quarter turn to the right.
  EXPECT_NEAR(pointer->itemAngle, 90.0f, 0.01f);
  EXPECT_GT(pointer->gameObject()->GetComponent<RectTransform>()->anchoredPosition.x, 0.0f) << "on the right of the rim";
  // Not a target of this mission: an icon, no pointer.
  GameObject* barrel = Thing("Barrel", {300, 0, 0});
  // At 300 m the barrel is far outside the 70 m view, so distance cannot be the reason it has no
  // pointer.
  map->CreateMapIcon(barrel, "RedBarrel");
  EXPECT_EQ(PointerOf(barrel), nullptr);
}

TEST_F(MapOnTheHud, InAVehicleTheViewDoublesAndSoDoesThePointersRadius) {
  MissionManager::missionData.target = "Enemy";
  // 100 m is chosen to lie between the two radii: outside the 70 m view on foot, inside the 140 m
  // view in a vehicle. The pointer therefore shows first and hides once the hero is in the car,
  // though nothing has moved.
  GameObject* enemy = Thing("Thug", {0, 0, 100});
  map->CreateMapIcon(enemy, "EnemySuit");
  MinimapIcon* pointer = PointerOf(enemy);
  ASSERT_NE(pointer, nullptr);
  Seconds(0.04f);
  EXPECT_TRUE(pointer->image->enabled());
  GameObject* car = Thing("HeroCar", {0, 0, 0});
  hero->set_enabled(false);  // holds his vehicle data as set here
  hero->vehicleData.isInVehicle = true;
  hero->vehicleData.vehicle = car;
  Seconds(0.04f);
  EXPECT_EQ(map->mapTargetTransform.get(), car->transform());
  EXPECT_FLOAT_EQ(map->mapCamera->orthographicSize, 140.0f);
  // The minimap's radius must change together with the camera size; if it stayed at 70, the
  // pointer would still show for a thing already visible on the map.
  EXPECT_FLOAT_EQ(minimap->minimapViewRadius, 140.0f);
  EXPECT_FALSE(pointer->image->enabled());
  hero->vehicleData.isInVehicle = false;
  hero->vehicleData.vehicle = nullptr;
}

// A minimap placed without a map stops at once: no icons, nothing read per frame, one error.
TEST_F(MapOnTheHud, AMinimapWithoutAMapStaysInert) {
  GameObject* lone = world->CreateObject("LoneMinimap");
  GameObject* pointers = world->CreateObject("Pointers", lone);
  auto* orphan = lone->AddComponent<Minimap>();
  // The icon parent is set, so the missing map is the only thing wrong and an icon made by mistake
  // would show up in the child count.
  orphan->minimapIconsTransform = pointers->transform();
  Seconds(0.1f);
  EXPECT_TRUE(orphan->inert());
  EXPECT_FALSE(orphan->enabled());
  // Several frames have run by now, so a count of one also shows that the error is not repeated
  // per frame.
  EXPECT_EQ(CountLogged("[Minimap] Map script not assigned!"), 1);
  EXPECT_EQ(orphan->CreateMinimapIcon(world->CreateObject("Thing"), "Target"), nullptr);
  EXPECT_EQ(pointers->transform()->childCount(), 0);
  EXPECT_TRUE(map->mapCamera->enabled()) << "the level's own minimap is untouched";
}

// ViewPoint takes the offset from the centre, scales it by half the view's size over the half
// extent and drops the height. With 720 and 272, x 272 gives 272 * 360 / 272 = 360 and z -136
// gives -180.
TEST(MapScreenView, CityPointsLieOnTheViewNorthUpAndEastRight) {
  struct Case {
    Vector3 world;
    Vector2 expected;
  } cases[] = {
      {{0, 5, 0}, {0, 0}},
      {{272, 0, 0}, {360, 0}},
      {{0, 0, -136}, {0, -180}},
      {{-68, 40, 272}, {-90, 360}},
  };
  for (const Case& c : cases) {
    const Vector2 p = MapScreen::ViewPoint(c.world, {0, 0, 0}, 272.0f, 720.0f);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.world.x << "," << c.world.z;
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.world.x << "," << c.world.z;
  }
  // (110 - 100) * 50 / 50 = 10, so the centre is subtracted before scaling.
  EXPECT_NEAR(MapScreen::ViewPoint({110, 0, 0}, {100, 0, 0}, 50.0f, 100.0f).x, 10.0f, 1e-4f) << "off centre";
}

class MapScreenInPlay : public MapOnTheHud {
 protected:
  // Down and up each get a frame of their own, so that a second Press of the same key counts as a
  // new press.
  void Press(KeyCode key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    input.Queue(e);
    Step(1);
    e.type = InputEvent::Type::KeyUp;
    input.Queue(e);
    Step(1);
  }
  Transform* Icon(const char* name) { return map->mapIconsTransform->Find(name); }
};

TEST_F(MapScreenInPlay, ThePauseMenusMapShowsTheWholeCityAndBacksOutToThePauseMenu) {
  MissionManager::missionData.target = "Default";
  map->CreateMapIcon(Thing("Thug", {20, 1, 5}), "EnemySuit");
  // East and south of the city's centre and facing east, so that each marker check below has a
  // sign or an angle that a swapped axis would break.
  hero->transform()->set_position({100, 0, -50});
  hero->transform()->set_eulerAngles({0, 90, 0});
  Seconds(0.04f);
  Transform* icon = Icon("EnemySuitMapIcon");
  ASSERT_NE(icon, nullptr);
  // Taken before the map opens, as the overview enlarges the icons and closing it must bring back
  // exactly this size.
  const float iconSize = icon->localScale().x;

  Scripts::levelScript->PauseGame();
  ui->OnButton("MapButton");
  Step(2);
  ASSERT_TRUE(Visible("MapPanel"));
  EXPECT_FALSE(Visible("PausePanel"));
  EXPECT_TRUE(map->mapCamera->enabled()) << "the HUD is hidden, but the map screen draws the map";
  EXPECT_FLOAT_EQ(map->mapCamera->rect.width, 1.0f);
  EXPECT_FLOAT_EQ(map->mapCamera->orthographicSize, map->overviewSize);
  EXPECT_NEAR(map->mapCameraTransform->position().x, map->overviewCentre.x, 1e-3f);
  EXPECT_NEAR(map->mapCameraTransform->eulerAngles().y, 0.0f, 1e-3f) << "north up, whichever way he looks";
  EXPECT_FLOAT_EQ(icon->localScale().x, iconSize * map->overviewIconZoom) << "icons read at the city's scale";
  auto* marker = ui->mapPanel->transform()->Find("MapView/Hero")->gameObject()->GetComponent<RectTransform>();
  EXPECT_GT(marker->anchoredPosition.x, 0.0f) << "east of the centre";
  EXPECT_LT(marker->anchoredPosition.y, 0.0f) << "south of the centre";
  // UI rotation about z runs counter-clockwise while a heading runs clockwise, so facing 90
  // degrees becomes -90, or 270. Adding 360 before fmod gives the same result whichever form is
  // returned.
  EXPECT_NEAR(std::fmod(marker->transform()->localEulerAngles().z + 360.0f, 360.0f), 270.0f, 0.01f) << "facing east";

  ui->OnButton("MapBackButton");
  Step(2);
  EXPECT_FALSE(Visible("MapPanel"));
  // This map was opened from the pause menu, so going back returns there and the game stays
  // paused, unlike a map opened by its key.
  EXPECT_TRUE(Visible("PausePanel"));
  EXPECT_TRUE(Data::pause);
  EXPECT_FALSE(map->overview);
  EXPECT_FALSE(map->mapCamera->enabled()) << "paused, the minimap is hidden";
  EXPECT_FLOAT_EQ(icon->localScale().x, iconSize);
}

TEST_F(MapScreenInPlay, TheMapKeyPausesIntoTheMapAndClosesItBackIntoPlay) {
  Data::pausingAllowed = true;
  // Each round has to end back in play, because the next key is tested from there.
  for (KeyCode key : {KeyCode::M, KeyCode::JoystickButton6}) {
    Press(key);
    ASSERT_TRUE(Visible("MapPanel")) << int(key);
    EXPECT_TRUE(Data::pause);
    EXPECT_FALSE(Visible("PausePanel"));
    Press(key);
    EXPECT_FALSE(Visible("MapPanel"));
    EXPECT_FALSE(Data::pause);
    EXPECT_TRUE(Visible("GamePanel"));
    EXPECT_TRUE(map->mapCamera->enabled()) << "the minimap has its camera back";
    // The overview had changed the camera's size, so closing must restore the on-foot view.
    EXPECT_FLOAT_EQ(map->mapCamera->orthographicSize, Map::kOnFootViewSize);
  }
  // Escape backs out of a map opened by its key straight into play, once.
  Press(KeyCode::M);
  ReleaseEscape();
  EXPECT_FALSE(Visible("MapPanel"));
  EXPECT_FALSE(Data::pause);
  // The one Escape must not both close the map and open the pause menu.
  EXPECT_FALSE(Visible("PausePanel"));
}

}  // namespace
}  // namespace interface_test
