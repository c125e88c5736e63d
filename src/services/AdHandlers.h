#pragma once
// What the interstitial and the banner wrappers share about the SDK's events: the log lines
// of their handlers, and subscribing those handlers to an advert's events.

#include <string>

#include "platform/AdNetwork.h"

namespace adhandlers {

inline constexpr const char* kLoaded = "HandleAdLoaded event received";
inline constexpr const char* kOpened = "HandleAdOpened event received";
inline constexpr const char* kClosed = "HandleAdClosed event received";
inline constexpr const char* kLeaving = "HandleAdLeavingApplication event received";

/// The failed-to-load line with the network's message.
inline std::string failed(const std::string& message) {
    return "HandleFailedToReceiveAd event received with message: " + message;
}

/// Registers the wrapper's loaded, failed-to-load, opening and closed handlers on `events`
/// (leaving the application is not subscribed); `wrapper` must outlive the advert.
template <class Wrapper>
void subscribe(engine::AdEvents& events, Wrapper& wrapper) {
    events.loaded = [&wrapper] { wrapper.HandleOnAdLoaded(); };
    events.failedToLoad = [&wrapper](const std::string& message) {
        wrapper.HandleOnAdFailedToLoad(message);
    };
    events.opening = [&wrapper] { wrapper.HandleOnAdOpened(); };
    events.closed = [&wrapper] { wrapper.HandleOnAdClosed(); };
}

}  // namespace adhandlers
