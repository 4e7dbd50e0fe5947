/*
 * Adverts here are small timers: LoadAd starts a countdown, Tick runs it down and Show uses a
 * loaded interstitial up. An interstitial enters itself in a shared list when built and leaves it
 * when destroyed, so one AdsBackend::Tick reaches adverts it does not own; the banner is stepped
 * on its own. What appears on screen goes through two optional callbacks, and the states advance
 * without them.
 */
#include "game/ads/AdsBackend.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace gorsan {

namespace {
// One block, so the adverts go before the list they are registered in at the end of the process.
struct State {
  std::vector<AdsBackend::Interstitial*> live;
  std::unique_ptr<AdsBackend::Interstitial> shared;
  std::unique_ptr<AdsBackend::Banner> banner;
};
State& St() {
  static State state;
  return state;
}
std::unique_ptr<AdsBackend::Interstitial>& Shared() { return St().shared; }
std::unique_ptr<AdsBackend::Banner>& SharedBannerPtr() { return St().banner; }
}  // namespace

std::vector<AdsBackend::Interstitial*>& AdsBackend::Live() { return St().live; }

AdsBackend::Interstitial::Interstitial(std::string id) : adUnitId(std::move(id)) { Live().push_back(this); }

AdsBackend::Interstitial::~Interstitial() {
  auto& live = Live();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void AdsBackend::Interstitial::LoadAd(const AdRequest&) {
  // A repeated request neither restarts a running load nor replaces an advert that is ready.
  if (loaded_ || loading_) return;
  loading_ = true;
  timer_ = loadSeconds;
}

void AdsBackend::Interstitial::Show() {
  if (!loaded_) return;
  // Cleared before the presenter runs, so a presenter that calls LoadAd again is accepted instead
  // of finding the advert still loaded.
  loaded_ = false;
  showWhenLoaded = false;
  ++interstitialsShown;
  engine::Debug::Log("[Ads] Interstitial shown: " + adUnitId);
  if (presentInterstitial) presentInterstitial(adUnitId);
}

void AdsBackend::Interstitial::Tick(float seconds) {
  if (!loading_) return;
  timer_ -= seconds;
  // Zero counts as done: with 1.5 seconds to load, steps of 0.5 leave 1.0, 0.5 and 0.0, and the
  // third step finishes the load.
  if (timer_ > 0.0f) return;
  loading_ = false;
  loaded_ = true;
  if (showWhenLoaded) Show();
}

void AdsBackend::Banner::LoadAd(const AdRequest&) {
  if (loaded_ || loading_) return;
  loading_ = true;
  timer_ = loadSeconds;
}

void AdsBackend::Banner::Tick(float seconds) {
  if (!loading_) return;
  timer_ -= seconds;
  if (timer_ > 0.0f) return;
  loading_ = false;
  loaded_ = true;
  if (presentBanner) presentBanner(true);
}

void AdsBackend::Initialize(const std::string& appId) {
  if (initialized_) return;
  initialized_ = true;
  engine::Debug::Log("[Ads] Initialized: " + appId);
}

AdsBackend::Interstitial& AdsBackend::SharedInterstitial() {
  if (!Shared()) Shared() = std::make_unique<Interstitial>("Interstitial");
  return *Shared();
}

AdsBackend::Banner& AdsBackend::SharedBanner() {
  if (!SharedBannerPtr()) SharedBannerPtr() = std::make_unique<Banner>();
  return *SharedBannerPtr();
}

void AdsBackend::Tick(float seconds) {
  // By index: a presenter may make a new advert while this walks the list.
  for (size_t i = 0; i < Live().size(); ++i) Live()[i]->Tick(seconds);
  if (SharedBannerPtr()) SharedBannerPtr()->Tick(seconds);
}

// Destroys only the two shared adverts, so references taken from them earlier no longer hold;
// interstitials owned elsewhere stay in the list.
void AdsBackend::Reset() {
  Shared().reset();
  SharedBannerPtr().reset();
  presentInterstitial = nullptr;
  presentBanner = nullptr;
  interstitialsShown = 0;
  initialized_ = false;
  loadSeconds = 1.5f;
}

}  // namespace gorsan
