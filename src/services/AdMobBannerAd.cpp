#include "services/AdMobBannerAd.h"

#include "platform/Engine.h"
#include "services/AdEventLines.h"

namespace {
constexpr const char* kDefaultUnit = "house-banner";
}

AdMobBannerAd::~AdMobBannerAd() {
    destroyBanner();
}

void AdMobBannerAd::RequestBanner() {
    destroyBanner();
    bannerView = network_.createBanner(engine_.settings.text(kUnitSetting, kDefaultUnit));
    engine::AdEvents& events = bannerView->events;
    events.loaded = [this] { HandleOnAdLoaded(); };
    events.failedToLoad = [this](const std::string& message) { HandleOnAdFailedToLoad(message); };
    events.opening = [this] { HandleOnAdOpened(); };
    events.closed = [this] { HandleOnAdClosed(); };
    bannerView->load();
}

void AdMobBannerAd::HandleOnAdLoaded() {
    engine_.log.info(adlines::kLoaded);
    if (bannerView) bannerView->show();
}

void AdMobBannerAd::HandleOnAdFailedToLoad(const std::string& message) {
    engine_.log.info(adlines::failed(message));
}

void AdMobBannerAd::HandleOnAdOpened() {
    engine_.log.info(adlines::kOpened);
}

void AdMobBannerAd::HandleOnAdClosed() {
    engine_.log.info(adlines::kClosed);
    destroyBanner();
}

void AdMobBannerAd::HandleOnAdLeavingApplication() {
    engine_.log.info(adlines::kLeaving);
}

void AdMobBannerAd::destroyBanner() {
    if (!bannerView) return;
    bannerView->destroy();
    bannerView.reset();
}
