// The closing screens: results, game over and the end of the game.
#include "content/interface/InterfaceBuild.h"
#include "content/interface/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/ClosingPanels.h"
#include "game/interface/QTweenAlpha.h"
#include "game/interface/QTweenPosition.h"

using namespace engine;
using namespace gorsan;

namespace content::interface {

namespace {

// Starts the object enlarged and shrinks it to its normal size in 0.35 seconds; a heading begins
// at 1.8 times. The tween is left enabled here, so no later switch-on is needed.
QTweenScale* Pop(GameObject* go, float from) {
  auto* t = go->AddComponent<QTweenScale>();
  t->from = Vector3(from);
  t->to = Vector3(1.0f);
  t->duration = 0.35f;
  return t;
}

// The box is 26 units taller than the text size, so the default 92 gives 118.
GameObject* Heading(GameObject* parent, const std::string& text, float y, Color color, float size = 92) {
  GameObject* go = Node(parent, "Header", {0.5f, 0.5f}, {0, y}, {1100, size + 26});
  Words(go, text, size, color);
  Pop(go, 1.8f);
  return go;
}

// Returns the text component, not its object, because the panels keep the text; it starts empty
// for them to fill. Callers that want to add a component go back through gameObject().
Text* Comment(GameObject* parent, float y) {
  GameObject* go = Node(parent, "Comment", {0.5f, 0.5f}, {0, y}, {1000, 50});
  Pop(go, 1.3f);
  return Words(go, "", 34, Color::White(), TextAnchor::MiddleCenter, false);
}

// The value starts empty and its object's name is passed in, since it differs by row:
// "ScoreValue", "Value", "CashValue". In the 520-wide plate the label ends at 280 and the value
// begins at 290, so a wider label would run into it.
GameObject* ValueRow(GameObject* parent, const char* name, const char* valueName, const std::string& label,
                     const char* icon, Color tint, float y) {
  GameObject* row = Plate(parent, name, {0.5f, 0.5f}, {0, y}, {520, 60});
  Picture(Node(row, "Icon", {0, 0.5f}, {34, 0}, {40, 40}), tint, icon);
  Words(Node(row, "Label", {0, 0.5f}, {170, 0}, {220, 56}), label, 28, Color::White(), TextAnchor::MiddleLeft);
  Words(Node(row, valueName, {1, 0.5f}, {-120, 0}, {220, 56}), "", 36, tint, TextAnchor::MiddleRight);
  Pop(row, 1.2f);
  return row;
}

GameObject* Progress(GameObject* parent, float y) {
  GameObject* progress = Plate(parent, "Progress", {0.5f, 0.5f}, {0, y}, {640, 160});
  const char* rows[] = {"TargetScore", "TargetTime", "HiddenPackage"};
  const char* icons[] = {"Icons/Score", "Icons/Clock", "Icons/Star"};
  for (int i = 0; i < 3; ++i) {
    // Rows hang from the plate's top edge, centred at -30, -80 and -130. Three rows of 50 with 5
    // units above and below fill the 160-high plate exactly; a fourth needs a taller plate.
    GameObject* row = Node(progress, rows[i], {0.5f, 1}, {0, -50.0f * (float(i) + 0.5f) - 5}, {620, 50});
    Picture(Node(row, "Icon", {0, 0.5f}, {30, 0}, {40, 40}), kGold, icons[i]);
    Picture(Node(row, "Circle", {0, 0.5f}, {30, 0}, {34, 34}), {1, 1, 1, 0.35f}, "Icons/JoystickBase");
    Words(Node(row, "Text", {0, 0.5f}, {340, 0}, {540, 54}), "", 24, Color::White(), TextAnchor::MiddleLeft);
    Pop(row, 1.4f);
  }
  return progress;
}

}  // namespace

// Builds the screen's tree and hands the parts to the ResultsPanel component, which keeps them as
// fields. Parts created later draw over earlier ones, so the filter comes first.
GameObject* BuildResults(GameObject* root) {
  GameObject* panel = Screen(root, "ResultsPanel");
  auto* r = panel->AddComponent<gorsan::ResultsPanel>();
  GameObject* filter = Stretch(panel, "Filter");
  Picture(filter, {0.02f, 0.04f, 0.1f, 0.55f});
  r->filter = filter;
  // Everything within 600 units of height, so a 20:9 phone (644 units tall) keeps a margin.
  r->header = Heading(panel, T("ResultsText"), 240, kGold, 84);
  r->comment = Comment(panel, 178);
  r->score = ValueRow(panel, "Score", "ScoreValue", T("ScoreText"), "Icons/Score", kGold, 112);
  GameObject* best = Node(panel, "NewHighscore", {0.5f, 0.5f}, {360, 112}, {240, 50});
  Words(best, T("NewHighScoreText"), 30, {1.0f, 0.45f, 0.25f, 1});
  Pop(best, 2.0f);
  r->newHighscore = best;
  r->time = ValueRow(panel, "Time", "Value", T("TimeText"), "Icons/Clock", Color::White(), 46);
  // Spans 8 down to -152, between the time row ending at 16 and the cash row starting at -158.
  // With gaps this small, a change of height here moves everything below.
  r->progress = Progress(panel, -72);
  r->cash = ValueRow(panel, "Cash", "CashValue", T("CashText"), "Icons/Cash", {0.45f, 1.0f, 0.55f, 1}, -188);
  // MenuButton gives back a component, while the panel's fields hold objects. It takes the text's
  // key itself, unlike Words, which is given the result of T.
  r->quitButton = MenuButton(panel, "QuitButton", "QuitText", "Icons/Close", {-200, -262}, {320, 70})->gameObject();
  r->continueButton = MenuButton(panel, "ContinueButton", "ContinueText", "Icons/Play", {200, -262}, {320, 70})->gameObject();
  // Reaches from -180 to 180 at the same height as the other two, which cover -360 to -40 and 40
  // to 360, so it overlaps both if they are shown together.
  r->endGameButton = MenuButton(panel, "EndGameButton", "EndGameButtonText", "Icons/Star", {0, -262}, {360, 70})->gameObject();
  GameObject* branding = Node(panel, "BrandingButton", {1, 0}, {-90, 40}, {150, 40});
  Words(branding, T("MoreGamesText"), 20, {0.7f, 0.75f, 0.85f, 1});
  r->brandingButton = branding;
  return panel;
}

// Same pattern as the results: the red background first, the hit picture over it, then the words
// and buttons on top.
GameObject* BuildGameOver(GameObject* root) {
  GameObject* panel = Screen(root, "GameOverPanel");
  auto* g = panel->AddComponent<gorsan::GameOverPanel>();
  GameObject* background = Stretch(panel, "Background");
  Picture(background, {0.25f, 0.0f, 0.0f, 0.45f});
  g->background = background;
  GameObject* filter = Stretch(panel, "Filter");
  Picture(filter, {0, 0, 0, 0.35f}, "Interface/Hit3");
  g->filter = filter;
  g->header = Heading(panel, T("GameOverText"), 120, {0.95f, 0.25f, 0.2f, 1});
  g->comment = Comment(panel, 30);
  g->quitButton = MenuButton(panel, "QuitButton", "QuitText", "Icons/Close", {-200, -150}, {320, 74})->gameObject();
  g->retryButton = MenuButton(panel, "RetryButton", "RetryText", "Icons/Back", {200, -150}, {320, 74})->gameObject();
  GameObject* branding = Node(panel, "BrandingButton", {1, 0}, {-90, 40}, {150, 40});
  Words(branding, T("MoreGamesText"), 20, {0.7f, 0.75f, 0.85f, 1});
  g->brandingButton = branding;
  return panel;
}

// The final screen offers a single way out, the back button.
GameObject* BuildEndGame(GameObject* root) {
  GameObject* panel = Screen(root, "EndGamePanel");
  auto* e = panel->AddComponent<gorsan::EndGamePanel>();
  GameObject* background = Stretch(panel, "Background");
  Picture(background, {0.03f, 0.05f, 0.12f, 0.8f});
  e->background = background;
  e->header = Heading(panel, T("EndGameText"), 200, kGold);
  GameObject* content = Node(panel, "Content", {0.5f, 0.5f}, {0, 60}, {900, 120});
  Words(content, T("EndGameContentText"), 30, Color::White(), TextAnchor::MiddleCenter, false);
  e->content = content;
  e->comment = Comment(panel, -60);
  // Runs alongside the scale tween Comment already added: the size settles in 0.35 seconds while
  // the text takes 1.5 seconds to fade in.
  auto* fade = e->comment->gameObject()->AddComponent<QTweenAlpha>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = 1.5f;
  e->endGameBackButton = MenuButton(panel, "EndGameBackButton", "BackText", "Icons/Back", {0, -220})->gameObject();
  GameObject* branding = Node(panel, "BrandingButton", {1, 0}, {-90, 40}, {150, 40});
  Words(branding, T("MoreGamesText"), 20, {0.7f, 0.75f, 0.85f, 1});
  e->brandingButton = branding;
  return panel;
}

}  // namespace content::interface
