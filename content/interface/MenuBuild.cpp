// The title screen and the mission grid: the pieces of the title that build up, the menu
// buttons, and the two mission button templates the grid copies.
#include <string>

#include "content/interface/InterfaceBuild.h"
#include "content/interface/Widgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/MenuPanel.h"
#include "game/interface/MissionSelectPanel.h"

using namespace engine;
using namespace gorsan;

namespace content::interface {

namespace {

// Builds the title screen and the mission selection panel, and fills the fields of their MenuPanel
// and MissionSelectPanel components with the objects made. Helpers handle title words, the frame
// and corner-anchored buttons. The mission panel also gets two button templates from one function,
// an open and a locked version, plus an empty list object. Both panels are reached through the
// root passed in, and the mission panel takes its world from it as well.
const Color kDarkGold{0.55f, 0.38f, 0.05f, 1.0f};
const Color kLockedGrey{0.3f, 0.32f, 0.36f, 1.0f};

// The box is 900 wide whatever the word, and its height is 1.3 times the letter size, so size 120
// gives 156.
GameObject* TitleWord(GameObject* panel, const char* name, const char* key, Vector2 pos, float size, Color color) {
  GameObject* go = Node(panel, name, {0.5f, 0.5f}, pos, {900, size * 1.3f});
  Words(go, T(key), size, color);
  return go;
}

// The frame around the title: a gold edge round a dark plate.
GameObject* TitleFrame(GameObject* panel) {
  GameObject* frame = Node(panel, "Cerceve", {0.5f, 0.5f}, {0, 190}, {760, 230});
  Picture(frame, kGold, "Icons/Panel");
  // Smaller than the gold plate by 24 each way, which leaves an edge of 12 all round. At alpha
  // 0.82 a little of the gold behind still shows through.
  Picture(Node(frame, "Inside", {0.5f, 0.5f}, {0, 0}, {736, 206}), {0.06f, 0.07f, 0.12f, 0.82f}, "Icons/Panel");
  return frame;
}

// A MenuButton pinned to any anchor. It is created at the centre and then moved, because
// MenuButton takes no anchor.
Button* SmallButton(GameObject* parent, const char* name, const char* labelKey, const char* icon, Vector2 anchor,
                    Vector2 pos, Vector2 size) {
  Button* b = MenuButton(parent, name, labelKey, icon, {0, 0}, size);
  auto* rt = b->gameObject()->GetComponent<RectTransform>();
  // Equal minimum and maximum anchors make a single point, so the button keeps its given size
  // instead of stretching with its parent.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  return b;
}

}  // namespace

// The component is added first and its fields are filled as the pieces appear. This relies on the
// root being inactive during the build; on an active root MenuPanel could wake with empty fields.
GameObject* BuildMenu(GameObject* root) {
  GameObject* panel = Screen(root, "MenuPanel");
  auto* menu = panel->AddComponent<MenuPanel>();
  menu->tamsoGamesPresents = TitleWord(panel, "TamsoGamesPresents", "PresentsText", {0, 320}, 24, Color::White());
  menu->cerceve = TitleFrame(panel);
  menu->titleWordOne = TitleWord(panel, "TitleWordOne", "TitleWordOneText", {-70, 215}, 120, kGold);
  menu->titleWordTwo = TitleWord(panel, "TitleWordTwo", "TitleWordTwoText", {-70, 120}, 56, Color::White());
  menu->titleWordThree = TitleWord(panel, "TitleWordThree", "TitleWordThreeText", {290, 180}, 170, {1.0f, 0.45f, 0.1f, 1});
  // Replaces the helper's 900 by 221 box. Centred at 290, that width would reach from -160 to 740
  // and lie across the other two words; 200 covers only 190 to 390.
  menu->titleWordThree->GetComponent<RectTransform>()->sizeDelta = {200, 220};

  // Positions are button centres: Play spans -350 to 50 and Shop 80 to 380, a gap of 30. Changing
  // a width means shifting the neighbour too.
  menu->playButton = MenuButton(panel, "PlayButton", "PlayText", "Icons/Play", {-150, -30}, {400, 92})->gameObject();
  menu->shopButton = MenuButton(panel, "ShopButton", "ShopText", "Icons/Cart", {230, -30}, {300, 92})->gameObject();
  menu->creditsButton = MenuButton(panel, "CreditsButton", "CreditsText", "Icons/Star", {-330, -140}, {300, 70})->gameObject();
  menu->achievementsButton =
      MenuButton(panel, "AchievementsButton", "AchievementsText", "Icons/Medal", {0, -140}, {320, 70})->gameObject();
  menu->quitApplicationButton = MenuButton(panel, "QuitApplicationButton", "QuitText", "Icons/Close", {330, -140}, {300, 70})->gameObject();
  menu->moreGamesButton = MenuButton(panel, "MoreGamesButton", "MoreGamesText", "Icons/Plus", {330, -220}, {300, 64})->gameObject();
  menu->menuSkipButton =
      SmallButton(panel, "MenuSkipButton", "SkipText", "Icons/Next", {1, 0}, {-140, 150}, {220, 64})->gameObject();

  GameObject* brand = Node(panel, "BrandingButton", {0, 0}, {60, 60}, {84, 84});
  Image* brandImage = brand->AddComponent<Image>();
  brandImage->sprite = Sprites::Get("Icons/Star");
  brandImage->color = kGold;
  // Gives the button a graphic to tint, since this one is put together by hand and not by
  // MenuButton.
  brand->AddComponent<Button>()->targetGraphic = brandImage;
  menu->brandingButton = brand;
  // A partner badge beside it when a branding has one; ours has none, so its image goes off.
  menu->brandingBadge = Node(panel, "BrandingBadge", {0, 0}, {150, 60}, {84, 84});
  // Purely decorative, so it must not catch clicks meant for what lies under it.
  menu->brandingBadge->AddComponent<Image>()->raycastTarget = false;

  // Left of centre, clear of the options row in the bottom-right corner.
  menu->smallPrint = Node(panel, "SmallPrint", {0.5f, 0}, {-160, 22}, {900, 28});
  Words(menu->smallPrint.get(), T("SmallPrintText"), 18, {0.8f, 0.82f, 0.9f, 1}, TextAnchor::MiddleCenter, false);

  // The house advert, shown from the second visit on.
  GameObject* ad = Plate(panel, "Reklam", {0, 0}, {330, 60}, {300, 64}, {0.55f, 0.1f, 0.12f, 0.85f});
  Words(Node(ad, "Label", {0.5f, 0.5f}, {0, 0}, {280, 50}), T("AdBannerText"), 20);
  menu->reklam = ad;
  return panel;
}

namespace {

// One grid button: number, name, description, the target icon and the five badges.
GameObject* MissionButtonTemplate(World& world, bool locked) {
  // Made as a template in the world, not as a child of the panel, so it needs its own layer, the
  // same 5 as the interface root. The flag picks the variant; names and positions of the shared
  // children are the same in both, so code that fills a copy can treat them alike.
  GameObject* t = world.CreateTemplate(locked ? "MissionLockedButton" : "MissionButton");
  t->layer = 5;
  auto* rt = t->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->sizeDelta = {460, 100};
  Image* plate = t->AddComponent<Image>();
  plate->sprite = Sprites::Get("Icons/Panel");
  if (locked) {
    plate->color = kLockedGrey;
    // A locked entry gets no Button and its plate lets clicks pass, so it can't be chosen.
    plate->raycastTarget = false;
  } else {
    auto* b = t->AddComponent<Button>();
    b->targetGraphic = plate;
    b->colors.normalColor = kButtonBlue;
    b->colors.highlightedColor = {0.3f, 0.6f, 1.0f, 1};
    b->colors.selectedColor = kButtonOrange;
    b->colors.pressedColor = {0.9f, 0.45f, 0.05f, 1};
  }
  Picture(Node(t, "NumberPlate", {0, 0.5f}, {44, 0}, {72, 72}), {0, 0, 0, 0.35f}, "Icons/Circle");
  Words(Node(t, "Number", {0, 0.5f}, {44, 0}, {72, 60}), "", 40, locked ? Color{0.7f, 0.7f, 0.75f, 1} : kGold);
  Words(Node(t, "Header", {0, 1}, {210, -20}, {270, 30}), "", 22, Color::White(), TextAnchor::MiddleLeft);
  Words(Node(t, "Description", {0, 0.5f}, {210, -14}, {270, 60}), "", 13, {0.9f, 0.92f, 1.0f, 1},
        TextAnchor::UpperLeft, false);
  // A locked mission shows its target dimmed under the lock.
  Picture(Node(t, "Target", {1, 0.5f}, {-60, 14}, {52, 52}), locked ? Color{1, 1, 1, 0.25f} : Color::White(),
          "Targets/Enemy");
  // Same centre as the target and created after it, so the lock lies on top: 40 wide over an icon
  // of 52.
  if (locked) Picture(Node(t, "Lock", {1, 0.5f}, {-60, 14}, {40, 40}), {0.95f, 0.8f, 0.3f, 1}, "Icons/Lock");
  struct Badge {
    const char* name;
    const char* icon;
    Color color;
    float x;
  };
  // Offsets run left from the bottom-right corner in steps of 30. Badges are 32 wide, so
  // neighbours overlap by 2, and the last one ends 4 units inside the edge.
  const Badge badges[] = {{"Check", "Icons/Check", {0.4f, 0.95f, 0.4f, 1}, -110},
                          {"Trophy", "Icons/Trophy", kGold, -80},
                          {"Timer", "Icons/Clock", {0.5f, 0.85f, 1.0f, 1}, -50},
                          {"HiddenPackage", "Icons/Package", {0.85f, 0.6f, 0.3f, 1}, -20}};
  for (const Badge& b : badges) {
    GameObject* go = Node(t, b.name, {1, 0}, {b.x, 20}, {32, 32});
    Picture(go, b.color, b.icon);
    // Badges start hidden, so a fresh copy shows none until its own are switched on.
    go->SetActive(false);
  }
  // Hangs over the top-left corner: centre 30 and width 64 put its left edge 2 units outside the
  // button.
  GameObject* fresh = Plate(t, "New", {0, 1}, {30, -6}, {64, 26}, {0.9f, 0.15f, 0.15f, 1});
  Words(Node(fresh, "Label", {0.5f, 0.5f}, {0, 0}, {60, 24}), T("NewText"), 16);
  fresh->SetActive(false);
  return t;
}

}  // namespace

// Unlike the menu, this panel is switched off itself before its component is added, so
// MissionSelectPanel can't wake until the panel is opened, by which time the templates, list and
// buttons are in place.
GameObject* BuildMissionSelect(GameObject* root) {
  GameObject* panel = Screen(root, "MissionSelectPanel");
  panel->SetActive(false);
  auto* select = panel->AddComponent<MissionSelectPanel>();
  Picture(Stretch(panel, "Filter"), {0, 0, 0, 0.35f});
  Words(Node(panel, "Title", {0.5f, 1}, {0, -50}, {900, 70}), T("MissionSelectText"), 52, kGold);
  World& world = *root->world();
  select->missionButtonTemplate = MissionButtonTemplate(world, false);
  select->missionLockedButtonTemplate = MissionButtonTemplate(world, true);
  // Holds no buttons yet; it only marks out the 800 by 440 area for the grid between the two
  // paging buttons.
  select->missionList = Node(panel, "MissionList", {0.5f, 0.5f}, {0, -20}, {800, 440});
  select->previousPageButton =
      MenuButton(panel, "PreviousPageButton", "PreviousText", "Icons/Previous", {-510, -20}, {230, 70})->gameObject();
  select->nextPageButton = MenuButton(panel, "NextPageButton", "NextPageText", "Icons/Next", {510, -20}, {230, 70})->gameObject();
  select->missionSelectBackButton =
      MenuButton(panel, "MissionSelectBackButton", "BackText", "Icons/Back", {0, -310}, {300, 70})->gameObject();
  return panel;
}

}  // namespace content::interface
