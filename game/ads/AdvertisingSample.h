#pragma once
// The advertising service of the main game, reached through Scripts::advertising. It keeps the
// flags and logs the requests; an interstitial asked for is shown by the ads back end once one
// has loaded (no network here: the stub back end "loads" a house advert after a short delay).
#include "engine/core/Behaviour.h"

namespace gorsan {

class AdvertisingSample : public engine::Behaviour {
  GORSAN_CLONEABLE(AdvertisingSample)
 public:
  bool forceShowInterstitial = false;  // the next menu opening shows an interstitial
  bool hasInterstitial = false;
  bool hasRewardedVideo = false;
  int interstitialsRequested = 0;
  int videosRequested = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void ShowInterstitial();
  void ShowVideo();
  void CacheInterstitial();
  void CacheVideo();
};

}  // namespace gorsan
