#pragma once
// The interstitial advert wrapper: initialises the advertising SDK, loads one interstitial
// at a time and shows it when asked. The game decides when (the controller requests a load
// every few deals, the panel controller shows it when the player leaves a win or lose
// panel). The SDK's events reach the handlers on the main thread between frames, so
// `IsInterstitialLoaded` only ever changes there.

#include <memory>
#include <string>

#include "platform/AdNetwork.h"
#include "platform/Routine.h"
#include "platform/RoutineHandle.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

class AdMobIntrestitialAd {
  public:
    /// The interstitial ad-unit identifier's setting (never logged).
    static constexpr const char* kUnitSetting = "ads.interstitialUnitId";
    static constexpr double kResetDelay = 5.0;

    /// `network` is the advertising SDK, `owner` the object whose routines the reset uses;
    /// all must outlive the wrapper.
    AdMobIntrestitialAd(engine::Engine& engine, engine::AdNetwork& network,
                        engine::SceneObject& owner);
    ~AdMobIntrestitialAd();
    AdMobIntrestitialAd(const AdMobIntrestitialAd&) = delete;
    AdMobIntrestitialAd& operator=(const AdMobIntrestitialAd&) = delete;

    /// The advert loading, loaded or showing; replaced at each request.
    std::unique_ptr<engine::InterstitialAd> interstitial;
    /// True from the SDK's "loaded" report until the advert is shown, closed, fails or is
    /// replaced.
    bool IsInterstitialLoaded = false;

    /// Once at start-up: initialises the SDK (its report is not waited for).
    void Init();
    /// Replaces the advert with a new one for the ad unit and starts loading it. While an
    /// advert is on the screen the request waits until it has closed (replacing it would
    /// lose its closed report).
    void RequestInterstitial();
    /// Shows the loaded advert; the flag goes false at once.
    void ShowIntrestiatial();
    /// Shows the advert when the SDK reports it loaded.
    void showIfLoaded();
    /// Throws the advert away and requests a new one kResetDelay seconds later (the flag
    /// stays until the new advert reports).
    void ResetAd();
    /// Whether the SDK reports the current advert loaded; false without one.
    bool IsAdLoaded() const;

    // The SDK's event handlers.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
    /// Does nothing (the SDK's own diagnostics hook).
    void AdmobPrinter(const std::string& msg);

  private:
    void destroyAdvert();
    engine::Routine requestLater();

    engine::Engine& engine_;
    engine::AdNetwork& network_;
    engine::SceneObject& owner_;
    engine::RoutineHandle reset_;
    /// From a show until the advert reports closed (or is thrown away).
    bool onScreen_ = false;
    /// A request came while the advert was on the screen.
    bool requestWaiting_ = false;
};
