#include "services/AdMobIntrestitialAd.h"

#include <utility>

#include "platform/Engine.h"
#include "services/AdHandlers.h"

namespace {

// A stand-in unit that the house network accepts; a published game sets its own.
constexpr const char* kDefaultUnit = "house-interstitial";

}  // namespace

AdMobIntrestitialAd::AdMobIntrestitialAd(engine::Engine& engine, engine::AdNetwork& network,
                                         engine::SceneObject& owner)
    : engine_(engine), network_(network), owner_(owner) {}

AdMobIntrestitialAd::~AdMobIntrestitialAd() {
    reset_.stop();
    destroyAdvert();
}

void AdMobIntrestitialAd::Init() {
    network_.initialize([] {});
}

void AdMobIntrestitialAd::RequestInterstitial() {
    // A deal started under the advert asks 5 s later, while the player may still be looking
    // at it.
    if (onScreen_) {
        requestWaiting_ = true;
        return;
    }
    // The old advert goes with its pending reports: only the new one's count.
    destroyAdvert();
    IsInterstitialLoaded = false;
    interstitial = network_.createInterstitial(engine_.settings.text(kUnitSetting, kDefaultUnit));
    adhandlers::subscribe(interstitial->events, *this);
    interstitial->load();
}

void AdMobIntrestitialAd::ShowIntrestiatial() {
    IsInterstitialLoaded = false;
    if (!interstitial) return;
    // Only an advert the SDK can show comes to the screen and later reports closed.
    onScreen_ = interstitial->isLoaded();
    interstitial->show();
}

void AdMobIntrestitialAd::showIfLoaded() {
    if (IsAdLoaded()) ShowIntrestiatial();
}

void AdMobIntrestitialAd::ResetAd() {
    destroyAdvert();
    reset_.stop();
    reset_ = engine_.start(&owner_, requestLater());
}

bool AdMobIntrestitialAd::IsAdLoaded() const {
    return interstitial && interstitial->isLoaded();
}

void AdMobIntrestitialAd::HandleOnAdLoaded() {
    engine_.log.info(adhandlers::kLoaded);
    IsInterstitialLoaded = true;
}

void AdMobIntrestitialAd::HandleOnAdFailedToLoad(const std::string& message) {
    engine_.log.info(adhandlers::failed(message));
    IsInterstitialLoaded = false;
}

void AdMobIntrestitialAd::HandleOnAdOpened() {
    engine_.log.info(adhandlers::kOpened);
}

void AdMobIntrestitialAd::HandleOnAdClosed() {
    engine_.log.info(adhandlers::kClosed);
    destroyAdvert();
    IsInterstitialLoaded = false;
    if (std::exchange(requestWaiting_, false)) RequestInterstitial();
}

void AdMobIntrestitialAd::HandleOnAdLeavingApplication() {
    engine_.log.info(adhandlers::kLeaving);
}

void AdMobIntrestitialAd::AdmobPrinter(const std::string&) {}

engine::Routine AdMobIntrestitialAd::requestLater() {
    co_await engine::Engine::wait(kResetDelay);
    RequestInterstitial();
}

void AdMobIntrestitialAd::destroyAdvert() {
    onScreen_ = false;
    if (!interstitial) return;
    interstitial->destroy();
    interstitial.reset();
}
