#include "game/ads/AdComponents.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/ads/AdsSettings.h"
#include "game/services/QLocalization.h"

namespace gorsan {

namespace {
// `key` names the page's link in the language tables.
void OpenStorePage(const std::string& key) {
  std::string url = QLocalization::Get(key);
  if (url.rfind("https://", 0) != 0) {
    engine::Debug::LogWarning("[Ads] Store link is not a web page: " + url);
    return;
  }
  engine::Debug::Log("[Ads] Opening store page: " + url);
  if (engine::Application::openURL) engine::Application::openURL(url);
}
}  // namespace

void ReklamInterstitial::Start() { RequestInterstitial(); }

void ReklamInterstitial::RequestInterstitial() {
  interstitial = std::make_shared<AdsBackend::Interstitial>(AdsSettings::Read().interstitialAdUnitId);
  interstitial->LoadAd(CreateAdRequest());
}

// Shown once per load: showing uses the advert up, so the next frame finds nothing loaded.
void ReklamInterstitial::Update() {
  if (interstitial && interstitial->IsLoaded()) ShowInterstitial();
}

void ReklamInterstitial::ShowInterstitial() {
  if (interstitial) interstitial->Show();
}

void admobBannerAndroid::Start() {
  AdsSettings settings = AdsSettings::Read();
  AdsBackend::Initialize(settings.appId);
  AdsBackend::Banner& banner = AdsBackend::SharedBanner();
  banner.adUnitId = settings.bannerAdUnitId;
  banner.top = true;
  // Loaded in an earlier scene: show it again at once.
  if (banner.IsLoaded()) {
    if (AdsBackend::presentBanner) AdsBackend::presentBanner(true);
    return;
  }
  banner.LoadAd(AdsBackend::DefaultRequest());
}

void admobBannerAndroid::OnDestroy() {
  if (AdsBackend::presentBanner) AdsBackend::presentBanner(false);
}

void urlVira::OpenWebsite() { OpenStorePage(AdsSettings::Read().androidStoreURL); }
void urlViraIos::OpenWebsiteIos() { OpenStorePage(AdsSettings::Read().iosStoreURL); }

}  // namespace gorsan
