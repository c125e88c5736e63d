#pragma once
// The house advert network: the local stand-in for the advertising SDK. Adverts load
// after a short delay (or fail, when told to), report through the delivery like the real
// SDK, and an interstitial is shown by whatever screen the front end's scene hands it
// (a full-screen house advert); a banner has no picture of its own here and shows nothing.

#include <functional>
#include <memory>
#include <string>

#include "platform/AdNetwork.h"
#include "platform/ServiceDelivery.h"

namespace engine {

class LocalAdNetwork : public AdNetwork {
  public:
    /// How the network answers; the tests change it between requests.
    struct Behaviour {
        double loadSeconds = 1.5;  ///< from load() to its report
        bool failLoads = false;    ///< every load reports failedToLoad
        std::string failMessage = "No fill";
        double eventSeconds = 0.05;  ///< from show() or the player's close to its report
    };

    /// `delivery` must outlive the network and every advert it made.
    LocalAdNetwork(ServiceDelivery& delivery, Behaviour behaviour)
        : behaviour(std::move(behaviour)), delivery_(delivery) {}

    Behaviour behaviour;
    /// Shows the house interstitial and calls `closed` once the player has left it. Set
    /// by the scene; without one a shown advert closes by itself a second later.
    std::function<void(std::function<void()> closed)> presentInterstitial;

    void initialize(std::function<void()> done) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;
    std::unique_ptr<BannerAd> createBanner(const std::string& adUnitId) override;

    /// Loads started and interstitials shown so far (for tests and diagnostics).
    int loadsStarted() const { return loadsStarted_; }
    int interstitialsShown() const { return interstitialsShown_; }

  private:
    template <class Ad>
    friend class HouseAd;
    friend class HouseInterstitial;
    ServiceDelivery& delivery_;
    int loadsStarted_ = 0;
    int interstitialsShown_ = 0;
};

}  // namespace engine
