#pragma once
// The banner advert wrapper: loads a banner of the network's standard size at the top of
// the screen and shows it once loaded. Nothing in the game asks for one (a phone's portrait
// table has no strip to spare), so it stays idle unless a scene calls RequestBanner.

#include <memory>
#include <string>

#include "platform/AdNetwork.h"

namespace engine {
class Engine;
}

class AdMobBannerAd {
  public:
    /// The banner ad-unit identifier's setting (never logged).
    static constexpr const char* kUnitSetting = "ads.bannerUnitId";

    /// Both must outlive the wrapper.
    AdMobBannerAd(engine::Engine& engine, engine::AdNetwork& network)
        : engine_(engine), network_(network) {}
    ~AdMobBannerAd();
    AdMobBannerAd(const AdMobBannerAd&) = delete;
    AdMobBannerAd& operator=(const AdMobBannerAd&) = delete;

    std::unique_ptr<engine::BannerAd> bannerView;
    /// Declared for the scene; the wrapper never sets it.
    bool IsBannerAdLoaded = false;

    /// Replaces the banner with a new one for the ad unit and loads it.
    void RequestBanner();

    // The SDK's event handlers: a loaded banner is shown, a closed one destroyed.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

  private:
    void destroyBanner();

    engine::Engine& engine_;
    engine::AdNetwork& network_;
};
