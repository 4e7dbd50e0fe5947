#pragma once
// Draws what the stub ads back end shows: the interstitial as a full-screen card whose close
// button counts down before it can be pressed, and the banner as a strip. It also steps the
// back end's loads on real time, so adverts load while the game is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace gorsan {

class AdsOverlay : public engine::Behaviour {
  GORSAN_CLONEABLE(AdsOverlay)
 public:
  static constexpr float kCloseCountdown = 3.0f;
  // The banner strip across the top, in canvas units (the phone HUD starts below it).
  static constexpr float kBannerHeight = 60.0f;

  engine::Ref<engine::GameObject> card;
  engine::Ref<engine::GameObject> banner;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Text> closeText;
  float countdown = 0.0f;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void ShowCard();
  void CloseCard();
  void ShowBanner(bool visible);
  bool cardVisible() const { return card && card->activeSelf(); }

 private:
  void Build();
  int shownSeconds_ = -1;
};

}  // namespace gorsan
