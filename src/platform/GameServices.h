#pragma once
// The game-services SDK as the game calls it: sign-in and leaderboards. Answers arrive
// later, on the main thread between frames (see ServiceDelivery).

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// One row of a leaderboard as its screen shows it.
struct LeaderboardEntry {
    std::string player;
    long long score = 0;
    bool isLocalPlayer = false;
    int rank = 0;  ///< 1 for the best
};

class GameServices {
  public:
    virtual ~GameServices() = default;
    /// Builds the default client configuration, initialises the services with it and
    /// makes them the active social platform.
    virtual void activate() = 0;
    /// Signs the local player in; `done(success)` follows.
    virtual void authenticate(std::function<void(bool success)> done) = 0;
    /// Whether the local player is signed in now.
    virtual bool isAuthenticated() const = 0;
    /// Posts `score` as the local player's score on the leaderboard `leaderboardId` (never
    /// logged); `done(success)` follows.
    virtual void reportScore(long long score, const std::string& leaderboardId,
                             std::function<void(bool success)> done) = 0;
    /// Opens the services' own screen of that leaderboard.
    virtual void showLeaderboardUI(const std::string& leaderboardId) = 0;
};

}  // namespace engine
