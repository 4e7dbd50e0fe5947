#pragma once
// The advertising service of the main game. No advertising network is linked on desktop: an
// interstitial request is logged and nothing is shown.
#include "engine/core/Behaviour.h"

namespace gorsan {

class AdvertisingSample : public engine::Behaviour {
  GORSAN_CLONEABLE(AdvertisingSample)
 public:
  void Awake() override;
  void OnDestroy() override;
  void ShowInterstitial();
  int interstitialsRequested = 0;
};

}  // namespace gorsan
