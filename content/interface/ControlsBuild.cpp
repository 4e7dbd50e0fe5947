// The controls page: a row per action with its name and three key buttons (first key, second
// key, pad button) under column titles, a status line, and the reset and back buttons. A cell
// waiting for a key, or changed by a swap, shows an orange plate.
#include <string>

#include "content/interface/InterfaceBuild.h"
#include "content/interface/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/ControlBindings.h"
#include "game/interface/ControlsPanel.h"

using namespace engine;
using namespace gorsan;

namespace content::interface {

namespace {

// Column centres lie 180 apart and cells are 170 wide, leaving 10 between them. The first cell
// starts at -115, just right of the action names, which end at -120.
constexpr float kColumnX[3] = {-30, 150, 330};
constexpr float kCellWidth = 170;
constexpr float kFirstRowY = 196;
// Rows are 32 high, so 2 units stay free between them. Thirteen rows fit: the last is centred at
// 196 - 12 x 34 = -212 and ends at -228, just above the status line's top at -231.
constexpr float kRowStep = 34;

// The orange mark is stretched over the blue plate and starts hidden; the label is created after
// it, so the key's name stays readable when the mark shows.
GameObject* KeyCell(GameObject* row, const std::string& name, float x) {
  GameObject* go = Node(row, name, {0.5f, 0.5f}, {x, 0}, {kCellWidth, 30});
  Image* img = go->AddComponent<Image>();
  img->sprite = Sprites::Get("Icons/Panel");
  auto* b = go->AddComponent<Button>();
  // The button's state colours apply to the plate.
  b->targetGraphic = img;
  b->colors.normalColor = kButtonBlue;
  b->colors.highlightedColor = {0.3f, 0.6f, 1.0f, 1};
  b->colors.selectedColor = {0.45f, 0.75f, 1.0f, 1};
  GameObject* mark = Stretch(go, "Mark");
  Picture(mark, kButtonOrange, "Icons/Panel");
  mark->SetActive(false);
  Words(Stretch(go, "Label"), "-", 19);
  return go;
}

}  // namespace

GameObject* BuildControls(GameObject* root) {
  GameObject* panel = Screen(root, "ControlsPanel");
  auto* controls = panel->AddComponent<ControlsPanel>();
  Picture(Stretch(panel, "Filter"), {0, 0, 0, 0.5f});
  GameObject* window = Plate(panel, "ControlsWindow", {0.5f, 0.5f}, {0, -10}, {900, 660});
  Words(Node(window, "Title", {0.5f, 0.5f}, {0, 285}, {800, 60}), T("ControlsText"), 46, kGold);
  const char* headers[3] = {"ControlsKeyText", "ControlsSecondText", "ControlsPadText"};
  for (int c = 0; c < 3; ++c)
    Words(Node(window, std::string(headers[c]) + "Header", {0.5f, 0.5f}, {kColumnX[c], 234}, {kCellWidth, 30}),
          T(headers[c]), 22, kGold);

  // Has the window's size and centre, so row positions count from the same origin as the headers
  // and the columns line up.
  GameObject* rows = Node(window, "Rows", {0.5f, 0.5f}, {0, 0}, {900, 660});
  controls->rows = rows;
  const auto& actions = ControlBindings::Actions();
  // Rows follow the action table, so a new action gets its row without a change here.
  for (size_t i = 0; i < actions.size(); ++i) {
    const std::string id = actions[i].id;
    GameObject* row = Node(rows, id + "Row", {0.5f, 0.5f}, {0, kFirstRowY - kRowStep * float(i)}, {860, 32});
    Words(Node(row, "Name", {0.5f, 0.5f}, {-270, 0}, {300, 32}), T(actions[i].labelKey), 21, Color::White(),
          TextAnchor::MiddleLeft);
    // The action's id plus a suffix for the column names each cell, which tells it apart from the
    // cells of other rows.
    KeyCell(row, id + "KeyButton", kColumnX[0]);
    KeyCell(row, id + "SecondButton", kColumnX[1]);
    KeyCell(row, id + "PadButton", kColumnX[2]);
  }

  GameObject* status = Node(window, "Status", {0.5f, 0.5f}, {0, -248}, {840, 34});
  Words(status, "", 21, kGold);
  // Just the rows and the status line are handed to the component; the two buttons below are not.
  controls->status = status;
  MenuButton(window, "ControlsResetButton", "ResetControlsText", "Icons/Settings", {-200, -295}, {340, 58});
  MenuButton(window, "ControlsBackButton", "BackText", "Icons/Back", {200, -295}, {340, 58});
  return panel;
}

}  // namespace content::interface
