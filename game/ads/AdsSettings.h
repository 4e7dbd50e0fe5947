#pragma once
// The per-build advertising settings of the shared "Advertising" entry: ad unit ids, the ads
// application id and the store pages of the maker.
#include <string>

namespace gorsan {

struct AdsSettings {
  std::string interstitialAdUnitId = "Interstitial";
  std::string bannerAdUnitId = "Banner";
  std::string appId = "Gorsan";
  // Language keys of the two store pages.
  std::string androidStoreURL = "StorePageAndroidURL";
  std::string iosStoreURL = "StorePageIosURL";

  // The shared entry's values over the defaults above.
  static AdsSettings Read();
};

}  // namespace gorsan
