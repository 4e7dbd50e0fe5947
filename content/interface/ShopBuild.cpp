// The shop with its item grid and information box, and the medals overview.
#include <string>

#include "content/interface/InterfaceBuild.h"
#include "content/interface/Widgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/AchievementsOverviewPanel.h"
#include "game/interface/ShopPanel.h"

using namespace engine;
using namespace gorsan;

namespace content::interface {

namespace {

// A template is created in the world without a parent, so Node can't make it; the layer and the
// point anchors are set here to match what Node does.
GameObject* Template(World& world, const char* name, Vector2 size) {
  GameObject* t = world.CreateTemplate(name);
  t->layer = 5;
  auto* rt = t->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->sizeDelta = size;
  return t;
}

// One tile of the grid: the item's own picture is the button; a gold bar marks the one shown
// in the box, a green tick the owned ones and a red tag the ones the player can afford.
GameObject* ShopItemTemplate(World& world) {
  GameObject* t = Template(world, "ShopItem", {104, 92});
  Image* tile = t->AddComponent<Image>();
  tile->sprite = Sprites::Get("ShopItems/ShopItem1");
  auto* b = t->AddComponent<Button>();
  // The picture itself takes the pointer, so it is added directly and not through Picture, which
  // would turn its raycast off.
  b->targetGraphic = tile;
  b->colors.normalColor = {0.75f, 0.85f, 1.0f, 1};
  b->colors.highlightedColor = Color::White();
  b->colors.selectedColor = kButtonOrange;
  b->colors.pressedColor = {0.9f, 0.45f, 0.05f, 1};
  // Anchored to the bottom edge and centred 8 below it, so the 8-high bar runs from 4 to 12 under
  // the tile and doesn't cover the picture.
  GameObject* selector = Node(t, "Selector", {0.5f, 0}, {0, -8}, {92, 8});
  Picture(selector, kGold, "Icons/Panel");
  // This bar, the tick and the tag all start hidden, so a fresh copy shows a plain tile until its
  // state is applied.
  selector->SetActive(false);
  // Centred 12 in from the top right corner at a size of 30, so it sticks out 3 past both edges.
  GameObject* check = Node(t, "Check", {1, 1}, {-12, -12}, {30, 30});
  Picture(check, {0.25f, 0.85f, 0.3f, 1}, "Icons/Check");
  check->SetActive(false);
  GameObject* fresh = Plate(t, "New", {0, 1}, {24, -10}, {52, 22}, {0.9f, 0.15f, 0.15f, 1});
  Words(Node(fresh, "Label", {0.5f, 0.5f}, {0, 0}, {50, 20}), T("NewText"), 14);
  fresh->SetActive(false);
  return t;
}

// Makes a text box with no words yet, placed from the parent's centre. The caller gets the Text
// back so that it can be kept and filled later.
Text* Line(GameObject* parent, const char* name, Vector2 pos, Vector2 size, float fontSize, Color color,
           TextAnchor align = TextAnchor::MiddleLeft, bool bold = true) {
  return Words(Node(parent, name, {0.5f, 0.5f}, pos, size), "", fontSize, color, align, bold);
}

}  // namespace

GameObject* BuildShop(GameObject* root) {
  GameObject* panel = Screen(root, "ShopPanel");
  // Hidden before ShopPanel is added, so the component joins an inactive object while its
  // references are still unset. They are filled in below as each part is made.
  panel->SetActive(false);
  auto* shop = panel->AddComponent<ShopPanel>();
  shop->background = Stretch(panel, "Background");
  Picture(shop->background.get(), {0, 0, 0, 0.45f});
  shop->header = Node(panel, "Header", {0.5f, 1}, {0, -50}, {900, 70});
  Words(shop->header.get(), T("ShopText"), 56, kGold);

  shop->shopItems = Node(panel, "ShopItems", {0.5f, 0.5f}, {-250, 10}, {660, 330});
  // The root must already belong to a world, because the pointer is dereferenced here. The grid
  // above is left empty; this template is what its tiles are copied from.
  shop->shopItemTemplate = ShopItemTemplate(*root->world());

  GameObject* info = Plate(panel, "Information", {0.5f, 0.5f}, {380, 20}, {420, 400});
  shop->information = info;
  shop->informationHeader = Ref<Text>(Line(info, "InformationHeader", {0, 150}, {380, 44}, 32, kGold, TextAnchor::MiddleCenter));
  shop->informationDescription = Ref<Text>(
      Line(info, "InformationDescription", {0, 40}, {370, 150}, 22, Color::White(), TextAnchor::UpperLeft, false));
  // Shares its spot at (0, -100) with the "Owned" text below. Both are left active here, so
  // whoever fills the box has to show one and hide the other.
  Button* buy = MenuButton(info, "BuyButton", "BuyText", "Icons/Cart", {0, -100}, {390, 64});
  shop->buyButton = buy->gameObject();
  // MenuButton returns only the Button, so its text is fetched through the child name "Label";
  // renaming that child in MenuButton breaks this lookup.
  shop->buyButtonText = Ref<Text>(buy->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<Text>());
  shop->owned = Node(info, "Owned", {0.5f, 0.5f}, {0, -100}, {360, 60});
  Words(shop->owned.get(), T("OwnedText"), 34, {0.4f, 0.95f, 0.45f, 1});
  // Sits just under the buy button: that one ends at -132 and this one starts at -140, so both can
  // show together.
  shop->notEnoughCash = Node(info, "NotEnoughCash", {0.5f, 0.5f}, {0, -160}, {380, 40});
  Words(shop->notEnoughCash.get(), T("NotEnoughCashText"), 26, {1.0f, 0.3f, 0.25f, 1});

  shop->cash = Plate(panel, "Cash", {0.5f, 0.5f}, {-250, -220}, {400, 64});
  Picture(Node(shop->cash.get(), "Icon", {0, 0.5f}, {40, 0}, {44, 44}), kGold, "Icons/Cash");
  // Shifted 30 to the right so that the centred amount clears the icon at the plate's left end:
  // the icon ends at -138 from the centre and this box starts at -120.
  shop->cashValue = Ref<Text>(Line(shop->cash.get(), "CashValue", {30, 0}, {300, 50}, 36, kGold, TextAnchor::MiddleCenter));

  shop->shopBackButton = MenuButton(panel, "ShopBackButton", "BackText", "Icons/Back", {0, -310}, {300, 70})->gameObject();
  GameObject* brand = Node(panel, "BrandingButton", {0, 0}, {60, 60}, {84, 84});
  // Built by hand because it has no plate or label: the star is the button's own graphic. Its
  // tints are left at the Button defaults.
  Image* brandImage = brand->AddComponent<Image>();
  brandImage->sprite = Sprites::Get("Icons/Star");
  brandImage->color = kGold;
  brand->AddComponent<Button>()->targetGraphic = brandImage;
  shop->brandingButton = brand;
  return panel;
}

namespace {

// One medal row: its icon over a dim slot, name, what earns it and the count so far.
GameObject* AchievementTemplate(World& world) {
  GameObject* t = Template(world, "Achievement", {360, 72});
  t->AddComponent<Image>()->sprite = Sprites::Get("Icons/Panel");
  t->GetComponent<Image>()->color = kPlate;
  // The row is display only, so its plate doesn't take the pointer.
  t->GetComponent<Image>()->raycastTarget = false;
  // Slot and Icon share one rect. With the gold icon hidden, the faint medal still marks the
  // place.
  Picture(Node(t, "Slot", {0, 0.5f}, {38, 0}, {58, 58}), {1, 1, 1, 0.15f}, "Icons/Medal");
  Picture(Node(t, "Icon", {0, 0.5f}, {38, 0}, {58, 58}), kGold, "Icons/Achievement1");
  // The three texts hang from the top, middle and bottom of the 72-high row, which puts their
  // centres at 20, -2 and -22 from its middle.
  Words(Node(t, "Header", {0, 1}, {200, -16}, {270, 28}), "", 22, kGold, TextAnchor::MiddleLeft);
  Words(Node(t, "Description", {0, 0.5f}, {200, -2}, {270, 22}), "", 15, Color::White(), TextAnchor::MiddleLeft, false);
  Words(Node(t, "Progress", {0, 0}, {200, 14}, {270, 22}), "", 16, {0.6f, 0.9f, 0.5f, 1}, TextAnchor::MiddleLeft);
  return t;
}

}  // namespace

GameObject* BuildAchievementsOverview(GameObject* root) {
  GameObject* panel = Screen(root, "AchievementsOverviewPanel");
  // Same order as in BuildShop: the panel is hidden first, then gets its component, then the
  // references.
  panel->SetActive(false);
  auto* overview = panel->AddComponent<AchievementsOverviewPanel>();
  Picture(Stretch(panel, "Filter"), {0, 0, 0, 0.4f});
  Words(Node(panel, "Title", {0.5f, 1}, {0, -50}, {900, 70}), T("AchievementsText"), 52, kGold);
  // Like the shop, this needs a root that already belongs to a world.
  overview->achievementTemplate = AchievementTemplate(*root->world());
  overview->achievementsOverview = Node(panel, "AchievementsOverview", {0.5f, 0.5f}, {0, 0}, {760, 420});
  overview->achievementsBackButton =
      MenuButton(panel, "AchievementsBackButton", "BackText", "Icons/Back", {0, -300}, {300, 70})->gameObject();
  return panel;
}

}  // namespace content::interface
