/*
 * Builds a hidden advert card and a hidden banner strip once, then shows or hides them when the
 * back end calls the two presenters installed in Awake. Update drives both sides: it steps the
 * back end's loads, which may open the card from inside that call, and then runs the card's
 * countdown. The close button stays disabled until the countdown ends, and CloseCard checks the
 * same countdown itself.
 */
#include "game/ads/AdsOverlay.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsBackend.h"
#include "game/data/Data.h"
#include "game/services/QLocalization.h"

namespace gorsan {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
constexpr int kInterfaceLayer = 5;

// Equal anchors place a node of the given size at a point of its parent; anchors from 0 to 1
// stretch it with the parent, and `size` is then added to the parent's size.
GameObject* Node(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos = {0, 0},
                 Vector2 size = {0, 0}) {
  GameObject* go = GameObject::Create(name, parent);
  go->layer = kInterfaceLayer;
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return go;
}

engine::Image* Fill(GameObject* go, Color c, const char* sprite = nullptr) {
  auto* img = go->AddComponent<engine::Image>();
  img->color = c;
  if (sprite) img->sprite = engine::Sprites::Get(sprite);
  return img;
}

engine::Text* Label(GameObject* go, const std::string& text, float size, Color c, bool bold = true) {
  auto* t = go->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = c;
  t->bold = bold;
  t->alignment = engine::TextAnchor::MiddleCenter;
  auto* o = go->AddComponent<engine::Outline>();
  o->effectColor = {0, 0, 0, 0.8f};
  o->effectDistance = {2, -2};
  return t;
}
}  // namespace

void AdsOverlay::Awake() {
  // Built before the presenters are installed, so a call from the back end finds the card and the
  // banner in place.
  Build();
  AdsBackend::presentInterstitial = [this](const std::string&) { ShowCard(); };
  AdsBackend::presentBanner = [this](bool visible) { ShowBanner(visible); };
}

void AdsOverlay::OnDestroy() {
  // The presenters hold a raw `this`, so they must not outlive the overlay.
  AdsBackend::presentInterstitial = nullptr;
  AdsBackend::presentBanner = nullptr;
}

// A house advert for the sequel: the same card whatever the ad unit.
void AdsOverlay::Build() {
  GameObject* canvasGo = GameObject::Create("AdsCanvas", gameObject());
  canvasGo->layer = kInterfaceLayer;
  // Canvases take their place in the drawing order when enabled: set it before, so the card
  // covers the interface.
  canvasGo->SetActive(false);
  canvasGo->AddComponent<engine::Canvas>()->sortingOrder = 50;

  GameObject* cardGo = Node(canvasGo, "AdCard", {0, 0}, {1, 1});
  Fill(cardGo, {0.02f, 0.03f, 0.06f, 0.92f});
  GameObject* frame = Node(cardGo, "AdFrame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {860, 520});
  Fill(frame, {0.95f, 0.55f, 0.1f, 1}, "Icons/Panel");
  // Stretched over the frame but 16 units smaller each way: 844 by 504 inside 860 by 520, which
  // leaves an 8-unit orange border on each side.
  GameObject* inner = Node(frame, "AdInner", {0, 0}, {1, 1}, {0, 0}, {-16, -16});
  Fill(inner, {0.1f, 0.13f, 0.22f, 1}, "Icons/Panel");
  Label(Node(inner, "AdTag", {0, 1}, {0, 1}, {110, -28}, {200, 36}), QLocalization::Get("AdTagText"), 20,
        {0.7f, 0.75f, 0.85f, 1}, false);
  Label(Node(inner, "AdHeader", {0.5f, 1}, {0.5f, 1}, {0, -120}, {800, 110}), QLocalization::Get("AdHeaderText"), 72,
        {1.0f, 0.82f, 0.25f, 1});
  Label(Node(inner, "AdBody", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {760, 120}), QLocalization::Get("AdBodyText"), 30,
        Color::White(), false);
  GameObject* star = Node(inner, "AdStar", {0.5f, 0}, {0.5f, 0}, {-250, 80}, {90, 90});
  Fill(star, {1.0f, 0.82f, 0.25f, 1}, "Icons/Star");
  GameObject* star2 = Node(inner, "AdStar2", {0.5f, 0}, {0.5f, 0}, {250, 80}, {90, 90});
  Fill(star2, {1.0f, 0.82f, 0.25f, 1}, "Icons/Star");

  GameObject* close = Node(cardGo, "AdCloseButton", {0.5f, 0}, {0.5f, 0}, {0, 60}, {300, 70});
  auto* closeImage = Fill(close, Color::White(), "Icons/Panel");
  auto* button = close->AddComponent<engine::Button>();
  button->targetGraphic = closeImage;
  button->colors.normalColor = {0.15f, 0.45f, 0.85f, 1};
  button->colors.selectedColor = {1.0f, 0.55f, 0.1f, 1};
  button->onClick.AddListener([this] { CloseCard(); });
  closeButton = button;
  closeText = Label(Node(close, "Label", {0, 0}, {1, 1}), "", 28, Color::White());
  cardGo->SetActive(false);
  card = cardGo;

  // Anchored to the top edge and moved down by half its height, so a 60-unit strip centred at -30
  // covers 0 to -60.
  GameObject* strip = Node(canvasGo, "AdBanner", {0, 1}, {1, 1}, {0, -kBannerHeight * 0.5f}, {0, kBannerHeight});
  Fill(strip, {0.08f, 0.1f, 0.16f, 0.9f});
  Label(Node(strip, "Label", {0, 0}, {1, 1}), QLocalization::Get("AdBannerText"), 24, {1.0f, 0.82f, 0.25f, 1});
  strip->SetActive(false);
  banner = strip;
  canvasGo->SetActive(true);
}

void AdsOverlay::Update() {
  // Runs before the visibility test because a load that ends here can open the card at once. The
  // same frame's time then already counts against the fresh countdown.
  AdsBackend::Tick(engine::Time::unscaledDeltaTime);
  if (!cardVisible() || countdown <= 0.0f) return;
  countdown -= engine::Time::unscaledDeltaTime;
  // Rounded up, so 2.98 shows 3 and 0.2 still shows 1; 0 comes only when the time is up. The clamp
  // turns an overshoot from a long frame into 0 as well.
  int seconds = int(std::ceil(std::max(countdown, 0.0f)));
  // The label is rebuilt only when the whole second changes, not on each frame.
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  if (seconds > 0) {
    closeText->text = QLocalization::Get("AdCloseInText") + " " + std::to_string(seconds);
  } else {
    // Reached once per showing: the countdown is now zero or below, so later frames return at the
    // top of Update.
    closeText->text = QLocalization::Get("AdCloseText");
    closeButton->set_interactable(true);
    // With a controller there is no pointer to click with, so the button takes the selection, and
    // only after it has become interactable.
    if (Data::controllerUseDetected)
      if (engine::EventSystem* es = engine::EventSystem::current()) es->SetSelectedGameObject(closeButton->gameObject());
  }
}

// A call while the card is already open starts the countdown again and locks the button again.
void AdsOverlay::ShowCard() {
  if (!card) return;
  card->SetActive(true);
  countdown = kCloseCountdown;
  // No real count is -1, so the next Update writes the label whatever second it finds.
  shownSeconds_ = -1;
  closeButton->set_interactable(false);
  closeText->text = QLocalization::Get("AdCloseInText") + " " + std::to_string(int(kCloseCountdown));
}

void AdsOverlay::CloseCard() {
  // Refuses to close early even when the call does not come from the button.
  if (!card || countdown > 0.0f) return;
  card->SetActive(false);
}

void AdsOverlay::ShowBanner(bool visible) {
  if (banner) banner->SetActive(visible);
}

}  // namespace gorsan
