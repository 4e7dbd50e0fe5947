#include "game/ads/AdvertisingSample.h"

#include "engine/core/Log.h"
#include "game/data/Scripts.h"

namespace gorsan {

void AdvertisingSample::Awake() { Scripts::advertising = engine::Ref<AdvertisingSample>(this); }

void AdvertisingSample::OnDestroy() {
  if (Scripts::advertising.get() == this) Scripts::advertising.reset();
}

void AdvertisingSample::ShowInterstitial() {
  ++interstitialsRequested;
  engine::Debug::Log("[AdvertisingSample] ShowInterstitial()");
}

}  // namespace gorsan
