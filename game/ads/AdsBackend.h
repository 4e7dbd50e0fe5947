#pragma once
// The mobile ads SDK as the game sees it, with a stub behind it: nothing goes over the network; a
// request "loads" a house advert after a short delay of real time, a shown interstitial is a
// full-screen card and the banner a strip (drawn by AdsOverlay).
#include <functional>
#include <string>
#include <vector>

namespace gorsan {

struct AdRequest {};

class AdsBackend {
 public:
  // Seconds of real time a request takes to load.
  static inline float loadSeconds = 1.5f;

  class Interstitial {
   public:
    explicit Interstitial(std::string adUnitId = "Interstitial");
    ~Interstitial();
    Interstitial(const Interstitial&) = delete;
    Interstitial& operator=(const Interstitial&) = delete;

    const std::string adUnitId;
    // Show as soon as the load is done (a show asked for before the advert was ready).
    bool showWhenLoaded = false;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    bool IsLoading() const { return loading_; }
    // Shows the card and uses the advert up: it is no longer loaded.
    void Show();
    void Tick(float seconds);

   private:
    bool loading_ = false;
    bool loaded_ = false;
    float timer_ = 0.0f;
  };

  class Banner {
   public:
    std::string adUnitId;
    bool top = true;
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    void Tick(float seconds);

   private:
    bool loading_ = false;
    bool loaded_ = false;
    float timer_ = 0.0f;
  };

  static void Initialize(const std::string& appId);
  static bool initialized() { return initialized_; }
  static AdRequest DefaultRequest() { return {}; }
  // The interstitial the game's advertising service shows.
  static Interstitial& SharedInterstitial();
  static Banner& SharedBanner();
  // Steps every load (AdsOverlay calls it every frame with real time).
  static void Tick(float seconds);

  // How adverts appear; installed by AdsOverlay. Without it a shown advert is only logged.
  static inline std::function<void(const std::string& adUnitId)> presentInterstitial;
  static inline std::function<void(bool visible)> presentBanner;
  static inline int interstitialsShown = 0;

  static void Reset();

 private:
  friend class Interstitial;
  static inline bool initialized_ = false;
  static std::vector<Interstitial*>& Live();
};

}  // namespace gorsan
