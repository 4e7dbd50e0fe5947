// The map screen: the map camera's picture fills the screen (the city north up, with its icons);
// over it only the title, a legend plate at the side, the hero's arrow and the back button, so
// nothing dims the map itself.
#include <string>
#include <utility>

#include "content/interface/InterfaceBuild.h"
#include "content/interface/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/map/Map.h"
#include "game/interface/map/MapScreen.h"

using namespace engine;
using namespace gorsan;

namespace content::interface {

// Lays out the map screen and links its picture area and hero marker to a MapScreen component,
// which also receives the level's Map. The marker is a child of the view, so its position is
// relative to the map picture. The finished panel is returned switched off, for the caller to
// place among its siblings.
GameObject* BuildMapScreen(GameObject* root, Map* map) {
  GameObject* panel = Screen(root, "MapPanel");
  GameObject* view = Stretch(panel, "MapView");
  GameObject* hero = Node(view, "Hero", {0.5f, 0.5f}, {0, 0}, {30, 30});
  Picture(hero, Color::White(), "MinimapIcons/Hero");

  GameObject* title = Plate(panel, "TitlePlate", {0, 1}, {130, -50}, {220, 70});
  Words(Node(title, "Title", {0.5f, 0.5f}, {0, 0}, {200, 60}), T("MapText"), 44, kGold);
  Words(Node(panel, "North", {0.5f, 1}, {0, -24}, {60, 40}), "N", 30, Color::White());

  GameObject* legend = Plate(panel, "Legend", {1, 0.5f}, {-150, 40}, {270, 430});
  // The first value names both the icon under MinimapIcons and the row object, as in LegendHero;
  // the second is the label's text key.
  const std::pair<const char*, const char*> rows[] = {
      {"Hero", "MapYouText"},         {"Target", "MapTargetText"},   {"Enemy", "MapEnemyText"},
      {"Boss", "MapBossText"},        {"Vehicle", "MapVehicleText"}, {"Health", "MapPickUpText"},
      {"Building", "MapDestructibleText"},
  };
  // Seven rows, 56 apart, run from 170 to -166. With half a row of 22 the last ends at -188,
  // inside the plate's lower edge at -215.
  float y = 170;
  for (const auto& [sprite, key] : rows) {
    GameObject* row = Node(legend, std::string("Legend") + sprite, {0.5f, 0.5f}, {0, y}, {240, 44});
    Picture(Node(row, "Icon", {0, 0.5f}, {24, 0}, {36, 36}), Color::White(), (std::string("MinimapIcons/") + sprite).c_str());
    Words(Node(row, "Label", {0, 0.5f}, {136, 0}, {180, 40}), T(key), 22, Color::White(), TextAnchor::MiddleLeft);
    y -= 56;
  }

  Words(Node(panel, "Hint", {1, 0}, {-190, 130}, {360, 40}), T("MapCloseText"), 17, {0.85f, 0.88f, 0.95f, 1},
        TextAnchor::MiddleCenter, false);
  MenuButton(panel, "MapBackButton", "BackText", "Icons/Back", {0, 0}, {240, 70});
  if (auto* back = panel->transform()->Find("MapBackButton"))
    if (auto* rt = back->gameObject()->GetComponent<RectTransform>()) {
      // MenuButton places from the centre, so the anchor is moved to the bottom-right corner first
      // and the position then counts from there. At 240 wide and -150 across, 30 units stay free
      // at the right.
      rt->anchorMin = rt->anchorMax = {1, 0};
      rt->anchoredPosition = {-150, 70};
    }

  auto* screen = panel->AddComponent<MapScreen>();
  screen->map = map;
  screen->mapView = view->GetComponent<RectTransform>();
  screen->heroMarker = hero->GetComponent<RectTransform>();
  panel->SetActive(false);
  return panel;
}

}  // namespace content::interface
