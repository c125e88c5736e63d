/*
 * Keeps at most one banner and follows it from request to removal. RequestBanner creates and loads
 * it, the loaded report shows it, and a closed report, a new request or the destructor removes it
 * through destroyBanner.
 */
#include "services/AdMobBannerAd.h"

#include "platform/Engine.h"
#include "services/AdHandlers.h"

namespace {
constexpr const char* kDefaultUnit = "house-banner";
}

AdMobBannerAd::~AdMobBannerAd() {
    destroyBanner();
}

void AdMobBannerAd::RequestBanner() {
    destroyBanner();
    bannerView = network_.createBanner(engine_.settings.text(kUnitSetting, kDefaultUnit));
    // The handlers are subscribed before the load starts, so a report raised during loading
    // already finds them.
    adhandlers::subscribe(bannerView->events, *this);
    bannerView->load();
}

void AdMobBannerAd::HandleOnAdLoaded() {
    engine_.log.info(adhandlers::kLoaded);
    if (bannerView) bannerView->show();
}

void AdMobBannerAd::HandleOnAdFailedToLoad(const std::string& message) {
    engine_.log.info(adhandlers::failed(message));
}

void AdMobBannerAd::HandleOnAdOpened() {
    engine_.log.info(adhandlers::kOpened);
}

void AdMobBannerAd::HandleOnAdClosed() {
    engine_.log.info(adhandlers::kClosed);
    destroyBanner();
}

void AdMobBannerAd::HandleOnAdLeavingApplication() {
    engine_.log.info(adhandlers::kLeaving);
}

void AdMobBannerAd::destroyBanner() {
    // Lets the destructor or a new request run after a closed report has already removed the
    // banner.
    if (!bannerView) return;
    bannerView->destroy();
    bannerView.reset();
}
