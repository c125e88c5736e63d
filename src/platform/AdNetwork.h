#pragma once
// The advertising SDK as the game calls it: initialise, then interstitial and banner
// adverts that load, report and show. Every event arrives later, on the main thread
// between frames (see ServiceDelivery); a handler left empty is not called.

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The events an advert reports, as the SDK's subscriptions.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
};

/// A full-screen advert. Destroying it (or the object) drops its pending events.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    AdEvents events;
    /// Starts loading (a default request, no targeting); loaded or failedToLoad follows.
    virtual void load() = 0;
    /// Whether it has loaded and not been shown yet.
    virtual bool isLoaded() const = 0;
    /// Shows it when loaded (opening follows, closed when the player leaves it); an advert
    /// not loaded shows nothing.
    virtual void show() = 0;
    /// Frees it; no event comes any more.
    virtual void destroy() = 0;
};

/// A strip advert at the top of the screen in the network's standard size.
class BannerAd {
  public:
    virtual ~BannerAd() = default;
    AdEvents events;
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;
    /// Initialises the SDK; `done` follows later.
    virtual void initialize(std::function<void()> done) = 0;
    /// A new interstitial for the ad-unit identifier (which stays private: never logged).
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
    /// A new top banner of the standard size for the ad-unit identifier.
    virtual std::unique_ptr<BannerAd> createBanner(const std::string& adUnitId) = 0;
};

}  // namespace engine
