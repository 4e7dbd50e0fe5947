// The game scene's interface as a level designer would lay it out: one canvas under the
// interface controller with every panel, the fades, the medal pop-up and the cinematic bars.
#include "content/interface/InterfaceBuild.h"

#include "content/interface/Widgets.h"
#include "content/map/MapContent.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdComponents.h"
#include "game/ads/AdsOverlay.h"
#include "game/ads/AdvertisingSample.h"
#include "game/interface/GamePanel.h"
#include "game/interface/InterfaceScript.h"
#include "game/interface/map/Map.h"
#include "game/interface/map/Minimap.h"
#include "game/interface/OptionsPanel.h"
#include "game/interface/OverlayPanel.h"
#include "game/interface/QTweenAlpha.h"
#include "game/interface/QTweenPosition.h"
#include "game/data/GameData.h"
#include "game/data/Scripts.h"

using namespace engine;
using namespace gorsan;

namespace content::interface {

namespace {

// Assembles the object tree and stores each panel in a field of the controller. BuildInterface is
// the way in: it creates the root switched off, adds the controller, runs the panel builders one
// after another, then switches the root on so the components wake with their links set. The
// builders meet only through the root and the controller; the level map reads the HUD's minimap
// from the controller, so the HUD has to be built first. Creation order matters too, since later
// siblings lie over earlier ones. Repeated pieces come from tables and lambdas, such as the fades
// this struct describes.
struct FadeRecipe {
  const char* name;
  Color color;
  float from, to, seconds;
};
const FadeRecipe kFades[] = {
    {"FadeInMenu", Color::Black(), 1, 0, 1.5f},   {"FadeInGame", Color::Black(), 1, 0, 1.0f},
    {"FadeInBack", Color::Black(), 1, 0, 0.5f},   {"FadeOutMenu", Color::Black(), 0, 1, 1.0f},
    {"FadeOutGame", Color::Black(), 0, 1, 0.9f},  {"FadeWhiteFlash", Color::White(), 0.9f, 0, 0.6f},
    {"FadeWhiteShort", Color::White(), 0.7f, 0, 0.25f}, {"FadeIn", Color::Black(), 1, 0, 1.0f},
    {"FadeOut", Color::Black(), 0, 1, 1.0f},
};

// Turns every row into a full-screen picture with its own alpha tween. The row's name becomes the
// object's name, so renaming a row renames the object.
GameObject* BuildFades(GameObject* root) {
  GameObject* panel = Screen(root, "FadePanel");
  for (const FadeRecipe& f : kFades) {
    GameObject* go = Stretch(panel, f.name);
    // A copy, because the table is const. The alpha is set to the tween's start value, so
    // FadeWhiteFlash already stands at 0.9 before its tween has run a step.
    Color c = f.color;
    c.a = f.from;
    Picture(go, c);
    auto* tween = go->AddComponent<QTweenAlpha>();
    tween->from = f.from;
    tween->to = f.to;
    tween->duration = f.seconds;
    // Left on, the four rows that start at alpha 1 would cover the screen in black.
    go->SetActive(false);
  }
  return panel;
}

// Letterbox bars that slide in from the screen edges and back out.
GameObject* BuildOverlay(GameObject* root) {
  GameObject* panel = Screen(root, "OverlayPanel");
  auto* overlay = panel->AddComponent<gorsan::OverlayPanel>();
  // Builds one group of two bars. The flag only swaps the ends of the tween: true runs from hidden
  // to shown, false from shown to hidden.
  auto bars = [&](const char* name, bool in) {
    GameObject* group = Stretch(panel, name);
    for (int top = 0; top < 2; ++top) {
      GameObject* bar = Node(group, top ? "Top" : "Bottom", {0.5f, top ? 1.0f : 0.0f}, {0, 0}, {4000, 96});
      Picture(bar, Color::Black());
      auto* tween = bar->AddComponent<QTweenPosition>();
      // Offsets are from the screen edge to the bar's centre, and a bar is 96 high. For the top
      // bar +48 puts it just outside the screen and -48 lays it flush inside; the bottom bar
      // mirrors this. Changing the height means changing these halves as well.
      float hidden = top ? 48.0f : -48.0f, shown = top ? -48.0f : 48.0f;
      tween->from = {0, in ? hidden : shown, 0};
      tween->to = {0, in ? shown : hidden, 0};
      tween->duration = 0.35f;
      // Both groups rest off screen, even BarsOut, whose tween begins at the shown position.
      bar->GetComponent<RectTransform>()->anchoredPosition = {0, hidden};
    }
    group->SetActive(false);
    return group;
  };
  overlay->barsIn = bars("BarsIn", true);
  // Find goes by the names given inside the lambda and its result is used without a check, so the
  // names must match here and there.
  overlay->barsInTop = overlay->barsIn->transform()->Find("Top")->gameObject();
  overlay->barsInBottom = overlay->barsIn->transform()->Find("Bottom")->gameObject();
  overlay->barsOut = bars("BarsOut", false);
  overlay->barsOutTop = overlay->barsOut->transform()->Find("Top")->gameObject();
  overlay->barsOutBottom = overlay->barsOut->transform()->Find("Bottom")->gameObject();
  return panel;
}

// Two tweens share one plate: a slide down from above the top edge and a late fade. The plate is
// 110 high, so at y 80 its lower edge is 25 above the screen, and at -70 its upper edge is 15
// below the top.
GameObject* BuildAchievementPopUp(GameObject* root) {
  GameObject* panel = Screen(root, "AchievementPanel");
  GameObject* popup = Plate(panel, "Achievement", {0.5f, 1.0f}, {0, -70}, {520, 110});
  auto* move = popup->AddComponent<QTweenPosition>();
  move->from = {0, 80, 0};
  move->to = {0, -70, 0};
  move->duration = 0.4f;
  auto* fade = popup->AddComponent<QTweenAlpha>();
  fade->from = 1;
  fade->to = 0;
  fade->duration = 4.0f;
  // Counted from a common start, the slide ends at 0.4 s, the fade begins at 3 s and the plate is
  // gone at 7 s.
  fade->startDelay = 3.0f;
  Picture(Node(popup, "Icon", {0, 0.5f}, {60, 0}, {84, 84}), kGold, "Icons/Achievement1");
  // The three texts share a column: centre 300 and width 380 give a left edge at 110, clear of the
  // icon, which ends at 102.
  Words(Node(popup, "Header", {0, 1}, {300, -26}, {380, 36}), "", 28, kGold, TextAnchor::MiddleLeft);
  Words(Node(popup, "Description", {0, 0.5f}, {300, -2}, {380, 28}), "", 18, Color::White(), TextAnchor::MiddleLeft, false);
  Words(Node(popup, "Progress", {0, 0}, {300, 22}, {380, 24}), "", 18, {0.6f, 0.9f, 0.5f, 1}, TextAnchor::MiddleLeft);
  popup->SetActive(false);
  return panel;
}

// Takes finished wording, not a text key, so callers translate first. The box height follows the
// letter size: 72 gives about 101.
GameObject* Title(GameObject* parent, const std::string& text, float y, float size = 96) {
  GameObject* go = Node(parent, "Title", {0.5f, 0.5f}, {0, y}, {1100, size * 1.4f});
  Words(go, text, size, kGold);
  return go;
}

// The small option buttons shown with the menu and the pause menu.
GameObject* BuildOptions(GameObject* root) {
  GameObject* panel = Screen(root, "OptionsPanel");
  // Anchored to the bottom-right corner: centre -204 and width 388 leave a margin of 10 at the
  // right.
  GameObject* row = Node(panel, "OptionsButtons", {1, 0}, {-204, 50}, {388, 70});
  // Makes a square icon button at an offset from the row's centre. Callers step by 74, which is
  // the width of 64 plus a gap of 10.
  auto small = [&](const char* name, const char* icon, float x) {
    GameObject* go = Node(row, name, {0.5f, 0.5f}, {x, 0}, {64, 64});
    Image* img = go->AddComponent<Image>();
    img->sprite = Sprites::Get("Icons/Panel");
    auto* b = go->AddComponent<Button>();
    // The button's state colours act on the plate; the icon is a separate child picture and stays
    // white.
    b->targetGraphic = img;
    b->colors.normalColor = kButtonBlue;
    b->colors.selectedColor = kButtonOrange;
    Picture(Node(go, "Icon", {0.5f, 0.5f}, {0, 0}, {40, 40}), Color::White(), icon);
    return go;
  };
  auto* options = panel->AddComponent<OptionsPanel>();
  options->optionsButtons = row;
  options->settingsButton = small("SettingsButton", "Icons/Settings", -148);
  options->audioToggleButton = small("AudioToggleButton", "Options/SoundOn", -74);
  options->fullscreenToggleButton = small("FullscreenToggleButton", "Options/Fullscreen", 0);
  options->effectsQualityToggleButton = small("EffectsQualityToggleButton", "Options/QualityMedium", 74);
  options->helpButton = small("HelpButton", "Options/Help", 148);
  return panel;
}

// The filter is created first so that it lies beneath the window and dims only what is behind the
// panel. Buttons are children of the panel, not of the window, so their positions count from the
// panel's centre.
GameObject* BuildPause(GameObject* root) {
  GameObject* panel = Screen(root, "PausePanel");
  Picture(Stretch(panel, "Filter"), {0, 0, 0, 0.45f});
  Plate(panel, "Window", {0.5f, 0.5f}, {0, -30}, {520, 560});
  Title(panel, T("PausedText"), 180, 72);
  // Five buttons step down by 82, from 90 to -238. The window reaches from 250 to -310, so a sixth
  // at -320 would fall outside it.
  MenuButton(panel, "PauseResumeButton", "ResumeText", "Icons/Play", {0, 90});
  MenuButton(panel, "MapButton", "MapText", "Icons/Map", {0, 8});
  MenuButton(panel, "RetryButton", "RetryText", "Icons/Back", {0, -74});
  MenuButton(panel, "HelpButton", "HelpText", "Icons/Settings", {0, -156});
  MenuButton(panel, "PauseQuitButton", "QuitText", "Icons/Close", {0, -238});
  return panel;
}

GameObject* BuildConfirmation(GameObject* root) {
  GameObject* panel = Screen(root, "ConfirmationPanel");
  Picture(Stretch(panel, "Filter"), {0, 0, 0, 0.55f});
  Plate(panel, "Window", {0.5f, 0.5f}, {0, 0}, {640, 340});
  Words(Node(panel, "Question", {0.5f, 0.5f}, {0, 70}, {580, 140}), T("ConfirmationText"), 30);
  // At 260 wide and 150 either side of the centre, the buttons leave a gap of 40 between them.
  MenuButton(panel, "ConfirmationYesButton", "YesText", "Icons/Close", {-150, -80}, {260, 74});
  MenuButton(panel, "ConfirmationNoButton", "NoText", "Icons/Back", {150, -80}, {260, 74});
  return panel;
}

GameObject* BuildHelp(GameObject* root) {
  GameObject* panel = Screen(root, "HelpPanel");
  Picture(Stretch(panel, "Filter"), {0, 0, 0, 0.5f});
  Plate(panel, "Window", {0.5f, 0.5f}, {0, 0}, {820, 560});
  Title(panel, T("HelpText"), 220, 64);
  // Each key serves both as the text to look up and as the name of the line's object, so keys must
  // not repeat if names are to stay distinct.
  const char* lines[] = {"HelpMoveText", "HelpLookText", "HelpFireText", "HelpJumpText",
                         "HelpUseText", "HelpBulletTimeText", "HelpPauseText", "HelpMapText"};
  // Eight lines, 44 apart, run from 158 to 158 - 7 * 44 = -150, above the back button at -220. A
  // ninth would sit at -194 and crowd it.
  float y = 158;
  for (const char* key : lines) {
    Words(Node(panel, key, {0.5f, 0.5f}, {0, y}, {740, 40}), T(key), 26, Color::White(), TextAnchor::MiddleLeft, false);
    y -= 44;
  }
  MenuButton(panel, "HelpBackButton", "BackText", "Icons/Back", {0, -220});
  return panel;
}

GameObject* BuildCredits(GameObject* root) {
  GameObject* panel = Screen(root, "CreditsPanel");
  Picture(Stretch(panel, "Filter"), {0, 0, 0, 0.5f});
  Title(panel, T("CreditsText"), 220, 72);
  Words(Node(panel, "Body", {0.5f, 0.5f}, {0, 40}, {800, 260}), T("CreditsBodyText"), 30, Color::White(),
        TextAnchor::MiddleCenter, false);
  Words(Node(panel, "Version", {0.5f, 0.5f}, {0, -130}, {800, 40}), "", 22, {0.7f, 0.75f, 0.85f, 1});
  MenuButton(panel, "CreditsBackButton", "BackText", "Icons/Back", {0, -220});
  return panel;
}

// Shared by the loading and splash screens. The text is shown as passed, so one caller hands in a
// translated string and the other a literal.
GameObject* BuildPreloader(GameObject* root, const char* name, const std::string& text) {
  GameObject* panel = Screen(root, name);
  Picture(Stretch(panel, "Background"), {0.05f, 0.07f, 0.12f, 1});
  Title(panel, text, 0, 96);
  return panel;
}

// The level's map, tied to the HUD's minimap both ways before either wakes.
Map* BuildLevelMap(InterfaceScript* ui) {
  GamePanel* hud = ui->gamePanelScript;
  // Either the HUD script or its minimap may be null. The map is then still built, just without a
  // minimap linked to it.
  Minimap* minimap = hud && hud->minimap ? hud->minimap->GetComponent<Minimap>() : nullptr;
  GameObject* mapRoot = content::BuildMap();
  // Switched off before Map is added, so the component can't wake until both links are set; line
  // order here is what keeps that true.
  mapRoot->SetActive(false);
  auto* map = mapRoot->AddComponent<Map>();
  map->minimap = minimap;
  if (minimap) minimap->map = map;
  mapRoot->SetActive(true);
  return map;
}

}  // namespace

// Call once per scene build. Root activation must stay after the last panel is stored, and the
// advertising object is made outside the root.
void BuildInterface(World& world) {
  GameObject* root = world.CreateObject("Interface");
  root->SetActive(false);  // the controller wakes with its panels in place
  root->layer = 5;
  root->AddComponent<Canvas>()->sortingOrder = 10;
  // Added ahead of the panels because BuildHud and BuildLevelMap take it as an argument.
  auto* ui = root->AddComponent<InterfaceScript>();

  ui->preloaderPanel = BuildPreloader(root, "PreloaderPanel", T("LoadingText"));
  ui->splashPanel = BuildPreloader(root, "SplashPanel", "GORSAN");
  ui->menuPanel = BuildMenu(root);
  ui->missionSelectPanel = BuildMissionSelect(root);
  ui->shopPanel = BuildShop(root);
  ui->achievementsOverviewPanel = BuildAchievementsOverview(root);
  ui->gamePanel = BuildHud(root, ui);
  ui->pausePanel = BuildPause(root);
  ui->confirmationPanel = BuildConfirmation(root);
  ui->helpPanel = BuildHelp(root);
  ui->settingsPanel = BuildSettings(root);
  ui->controlsPanel = BuildControls(root);
  ui->creditsPanel = BuildCredits(root);
  ui->optionsPanel = BuildOptions(root);
  ui->resultsPanel = BuildResults(root);
  ui->gameOverPanel = BuildGameOver(root);
  ui->endGamePanel = BuildEndGame(root);
  ui->achievementPanel = BuildAchievementPopUp(root);
  ui->overlayPanel = BuildOverlay(root);
  ui->fadePanel = BuildFades(root);
  // Over the HUD and the pause menu, under the fades.
  ui->mapPanel = BuildMapScreen(root, BuildLevelMap(ui));
  // Taking the fade panel's index pushes the fades one place on. With one child per builder, the
  // fades stand at 19 and the map at 20; afterwards the map is 19 and the fades 20.
  ui->mapPanel->transform()->SetSiblingIndex(ui->fadePanel->transform()->GetSiblingIndex());
  root->SetActive(true);

  // The advertising service and what its stub back end shows, above everything else. It lives
  // for the whole run, so a request made just before a scene reload (quitting from the pause
  // menu) is still there when the menu opens.
  if (!Scripts::advertising) {
    GameObject* ads = world.CreateObject("Advertising");
    // Keeps the object across scene loads. The check on Scripts::advertising stops a later build
    // from adding a second one while the first is registered.
    ads->dontDestroyOnLoad = true;
    ads->AddComponent<AdvertisingSample>();
    ads->AddComponent<gorsan::AdsOverlay>();
  }
  // Sits on the interface root, so unlike the advertising object it goes when this interface goes.
  if (GameData::mobile) root->AddComponent<gorsan::admobBannerAndroid>();
}

}  // namespace content::interface
