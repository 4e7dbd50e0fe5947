#pragma once
// Scene components that drive the ads back end directly: an interstitial shown as soon as it has
// loaded, a banner for the life of the scene, and the two store-page buttons.
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/ads/AdsBackend.h"

namespace gorsan {

class ReklamInterstitial : public engine::Behaviour {
  GORSAN_CLONEABLE(ReklamInterstitial)
 public:
  ReklamInterstitial() = default;
  ReklamInterstitial(const ReklamInterstitial& o) : engine::Behaviour(o) {}
  std::shared_ptr<AdsBackend::Interstitial> interstitial;

  void Start() override;
  void Update() override;
  void RequestInterstitial();
  AdRequest CreateAdRequest() const { return AdsBackend::DefaultRequest(); }
  void ShowInterstitial();
};

class admobBannerAndroid : public engine::Behaviour {
  GORSAN_CLONEABLE(admobBannerAndroid)
 public:
  void Start() override;
  void OnDestroy() override;
};

// Store links open a fixed page from the settings in the desktop's browser.
class urlVira : public engine::Behaviour {
  GORSAN_CLONEABLE(urlVira)
 public:
  void OpenWebsite();
};

class urlViraIos : public engine::Behaviour {
  GORSAN_CLONEABLE(urlViraIos)
 public:
  void OpenWebsiteIos();
};

}  // namespace gorsan
