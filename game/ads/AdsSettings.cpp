/*
 * Starts from the struct's defaults and overwrites only the fields whose keys the shared entry
 * holds; without that entry the defaults are returned unchanged.
 */
#include "game/ads/AdsSettings.h"

#include "game/data/Data.h"

namespace gorsan {

AdsSettings AdsSettings::Read() {
  AdsSettings s;
  DicDictionary* d = Data::SharedDict("Advertising");
  if (!d) return s;
  auto take = [d](const char* key, std::string& field) {
    if (const DicEntry* e = d->Get(key)) field = e->s();
  };
  take("InterstitialAdUnitId", s.interstitialAdUnitId);
  take("BannerAdUnitId", s.bannerAdUnitId);
  take("AdsAppId", s.appId);
  take("AndroidStoreURL", s.androidStoreURL);
  take("IosStoreURL", s.iosStoreURL);
  return s;
}

}  // namespace gorsan
