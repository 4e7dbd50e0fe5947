/*
 * Registers itself as the game's advertising service and passes interstitial requests to the one
 * shared advert, which Start begins to load early so that a later request can show at once. Video
 * requests are only counted and logged.
 */
#include "game/ads/AdvertisingSample.h"

#include "engine/core/Log.h"
#include "game/ads/AdsBackend.h"
#include "game/data/Scripts.h"

namespace gorsan {

void AdvertisingSample::Awake() { Scripts::advertising = engine::Ref<AdvertisingSample>(this); }

void AdvertisingSample::Start() {
  CacheInterstitial();
  CacheVideo();
  Scripts::advertising = engine::Ref<AdvertisingSample>(this);
}

void AdvertisingSample::OnDestroy() {
  // Clears the registration only if it is still this object, so a service that registered later
  // keeps its place.
  if (Scripts::advertising.get() == this) Scripts::advertising.reset();
}

void AdvertisingSample::ShowInterstitial() {
  ++interstitialsRequested;
  engine::Debug::Log("[AdvertisingSample] ShowInterstitial called");
  gorsan::AdsBackend::Interstitial& ad = gorsan::AdsBackend::SharedInterstitial();
  if (ad.IsLoaded()) {
    ad.Show();
  } else {
    // The flag makes the advert show itself when its load ends; several requests made during one
    // load give a single showing.
    ad.showWhenLoaded = true;
    if (!ad.IsLoading()) ad.LoadAd(gorsan::AdsBackend::DefaultRequest());
  }
}

void AdvertisingSample::ShowVideo() {
  ++videosRequested;
  engine::Debug::Log("[AdvertisingSample] ShowVideo called");
}

void AdvertisingSample::CacheInterstitial() {
  hasInterstitial = true;
  gorsan::AdsBackend::Interstitial& ad = gorsan::AdsBackend::SharedInterstitial();
  if (!ad.IsLoaded() && !ad.IsLoading()) ad.LoadAd(gorsan::AdsBackend::DefaultRequest());
}

void AdvertisingSample::CacheVideo() { hasRewardedVideo = true; }

}  // namespace gorsan
