#pragma once
// The local stand-in for the game-services SDK: signing in succeeds when the device
// reports a connection (or fails when told to), posted scores are kept in the data folder
// (LeaderboardFile), and the leaderboard screen is whatever the front end's scene hands
// it. A board of one device has one player on it: the screen shows the local player's own
// figures and nobody else.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/LeaderboardFile.h"
#include "platform/ServiceDelivery.h"

namespace engine {

class LocalGameServices : public GameServices {
  public:
    struct Behaviour {
        double answerSeconds = 0.4;  ///< from a request to its answer
        bool failSignIn = false;     ///< every sign-in fails
    };
    /// Everything must outlive the services.
    LocalGameServices(Storage& storage, Log& log, Device& device, ServiceDelivery& delivery,
                      Behaviour behaviour);

    Behaviour behaviour;

    void activate() override { activated_ = true; }
    void authenticate(std::function<void(bool success)> done) override;
    bool isAuthenticated() const override { return signedIn_; }
    void reportScore(long long score, const std::string& leaderboardId,
                     std::function<void(bool success)> done) override;
    /// Nothing to verify against on this device (the won deals are counted by reportScore):
    /// the result is only kept as the last one handed over.
    void reportResult(const DealResult& result) override {
        lastResult_ = result;
        ++results_;
    }
    void showLeaderboardUI(const std::string& leaderboardId) override;
    /// The wins board is the local player's best total; there is no Daily Deal ranking here.
    void loadBoard(Board board, std::function<void(BoardRows)> done) override;

    /// The player signs out outside the game (tests).
    void signOut() { signedIn_ = false; }
    /// The rows of a leaderboard screen: the local player's best, when there is one.
    std::vector<LeaderboardEntry> rows(const std::string& leaderboardId) const;
    /// Scores posted (accepted or not) and sign-ins asked for so far.
    int reportsReceived() const { return reports_; }
    int signInsAsked() const { return signIns_; }
    /// Finished deals handed over so far, and the last of them.
    int resultsReceived() const { return results_; }
    const std::optional<DealResult>& lastResult() const { return lastResult_; }

  private:
    Log& log_;
    std::string boardId_;  // the board the screen was last asked for
    Device& device_;
    ServiceDelivery& delivery_;
    LeaderboardFile file_;
    bool activated_ = false;
    bool signedIn_ = false;
    int reports_ = 0;
    int signIns_ = 0;
    int results_ = 0;
    std::optional<DealResult> lastResult_;
};

}  // namespace engine
