#pragma once
// Token buckets by key (a player, an address): each key may spend `burst` requests at once
// and earns `perSecond` back. Kept in the process: with several processes behind a load
// balancer each counts its own share, which bounds a flood without a shared round trip.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}

    /// 0 when `key` may go ahead now (a token is spent), else the whole seconds to wait.
    int take(const std::string& key, Clock::time_point now = Clock::now());

  private:
    struct Bucket {
        double tokens;
        Clock::time_point at;
    };
    void forgetFull(Clock::time_point now);

    double perSecond_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point lastSweep_{};
};

}  // namespace server
