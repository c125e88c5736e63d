#pragma once
// The log lines of the advert handlers, shared by the interstitial and the banner.

#include <string>

namespace adlines {

inline constexpr const char* kLoaded = "HandleAdLoaded event received";
inline constexpr const char* kOpened = "HandleAdOpened event received";
inline constexpr const char* kClosed = "HandleAdClosed event received";
inline constexpr const char* kLeaving = "HandleAdLeavingApplication event received";

/// The failed-to-load line with the network's message.
inline std::string failed(const std::string& message) {
    return "HandleFailedToReceiveAd event received with message: " + message;
}

}  // namespace adlines
