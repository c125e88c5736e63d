#include "RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace server {

namespace {

constexpr std::size_t kSweepAbove = 100'000;

}  // namespace

int RateLimiter::take(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    if (buckets_.size() > kSweepAbove) forgetFull(now);
    auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
        const double earned = std::chrono::duration<double>(now - b.at).count() * perSecond_;
        b.tokens = std::min(burst_, b.tokens + std::max(0.0, earned));
        b.at = now;
    }
    if (b.tokens >= 1) {
        b.tokens -= 1;
        return 0;
    }
    return std::max(1, static_cast<int>(std::ceil((1 - b.tokens) / perSecond_)));
}

// A bucket that has filled up again is the same as none: dropping it bounds the memory
// that a stream of new addresses can take.
void RateLimiter::forgetFull(Clock::time_point now) {
    if (now - lastSweep_ < std::chrono::seconds(1)) return;
    lastSweep_ = now;
    std::erase_if(buckets_, [&](const auto& item) {
        const Bucket& b = item.second;
        return b.tokens + std::chrono::duration<double>(now - b.at).count() * perSecond_ >= burst_;
    });
}

}  // namespace server
