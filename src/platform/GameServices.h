#pragma once
// The game-services SDK as the game calls it: sign-in, the boards and the results of
// finished deals. Answers arrive later, on the main thread between frames (see
// ServiceDelivery).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// One row of a leaderboard as its screen shows it.
struct LeaderboardEntry {
    std::string player;
    long long score = 0;
    bool isLocalPlayer = false;
    int rank = 0;      ///< 1 for the best
    int seconds = -1;  ///< the time of a Daily Deal row; -1 on boards without one
};

/// The boards the leaderboard screen offers.
enum class Board { wins, daily };

/// One board as its screen shows it: the top rows, the local player's own after them when
/// it is lower. With no rows, `message` says in one line why (no connection, nothing yet).
struct BoardRows {
    std::vector<LeaderboardEntry> rows;
    std::string message;
};

/// A press that changed the deal: a layout position played, a stock position drawn or
/// kUndo, at `ms` milliseconds of game time after the deal was handed over. kResumed is no
/// press: the deal went on there after a new start of the game (a new award run begins, and
/// the clock waits for the next play or draw).
struct Press {
    static constexpr int kUndo = -1;
    static constexpr int kResumed = -2;
    int position = 0;
    long long ms = 0;
    bool operator==(const Press&) const = default;
};

/// A finished deal as the services verify it: they deal `deal` on `layout`, replay the
/// presses and record what the replay proves.
struct DealResult {
    int layout = 0;
    std::uint32_t deal = 0;
    std::vector<Press> presses;
    bool won = false;
    int score = 0;
    int moves = 0;
    int seconds = 0;
    std::string daily;  ///< "YYYY-MM-DD" when the deal is that date's Daily Deal, else empty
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
    /// Hands over a finished deal (won or lost); the services keep it until it is recorded.
    virtual void reportResult(const DealResult& result) = 0;
    /// Opens the services' own screen of that leaderboard.
    virtual void showLeaderboardUI(const std::string& leaderboardId) = 0;
    /// The rows of `board` for the screen; `done` follows, always.
    virtual void loadBoard(Board board, std::function<void(BoardRows)> done) = 0;

    /// The screen the services show their boards on (set by the scene); without one a
    /// request to show it only logs.
    std::function<void()> presentLeaderboard;
};

}  // namespace engine
