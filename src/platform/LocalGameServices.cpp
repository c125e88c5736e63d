/*
 * Answers sign-in, score and leaderboard requests from state kept on the device. A request settles
 * its result when it is made and passes the answer to delivery_, so the caller gets it through the
 * callback. A successful sign-in sets signedIn_, which score reports and the leaderboard screen
 * depend on. Accepted scores go to file_, and the board's rows are read back from there.
 */
#include "platform/LocalGameServices.h"

#include <utility>

namespace engine {

LocalGameServices::LocalGameServices(Storage& storage, Log& log, Device& device,
                                     ServiceDelivery& delivery, Behaviour behaviour)
    : behaviour(behaviour), log_(log), device_(device), delivery_(delivery), file_(storage, log) {}

void LocalGameServices::authenticate(std::function<void(bool success)> done) {
    ++signIns_;
    // Decided when asked, as a real service decides from the connection it has then.
    const bool success = activated_ && device_.internetReachable() && !behaviour.failSignIn;
    delivery_.after(behaviour.answerSeconds, [this, success, done = std::move(done)] {
        // Set before the callback runs, so done already sees the new state through
        // isAuthenticated. A failed attempt also ends an earlier sign-in.
        signedIn_ = success;
        if (done) done(success);
    });
}

void LocalGameServices::reportScore(long long score, const std::string& leaderboardId,
                                    std::function<void(bool success)> done) {
    ++reports_;
    // Settled at the call: a score reported while the first sign-in is still waiting for its
    // answer is refused, even if that sign-in then succeeds.
    const bool accepted = signedIn_ && device_.internetReachable();
    delivery_.after(behaviour.answerSeconds,
                    [this, accepted, score, leaderboardId, done = std::move(done)] {
                        if (accepted) file_.post(leaderboardId, score);
                        if (done) done(accepted);
                    });
}

std::vector<LeaderboardEntry> LocalGameServices::rows(const std::string& leaderboardId) const {
    const std::optional<long long> best = file_.best(leaderboardId);
    if (!best) return {};
    return {{"You", *best, true, 1}};
}

void LocalGameServices::showLeaderboardUI(const std::string& leaderboardId) {
    if (!signedIn_) return;
    // Stored before the screen is presented, because loadBoard takes no id and reads this one.
    boardId_ = leaderboardId;
    if (presentLeaderboard) {
        presentLeaderboard();
    } else {
        log_.info("leaderboard: no screen to show it on");
    }
}

void LocalGameServices::loadBoard(Board board, std::function<void(BoardRows)> done) {
    BoardRows answer;
    if (board == Board::daily) {
        answer.message = "Daily Deal rankings need the online game services";
    } else {
        answer.rows = rows(boardId_);
        if (answer.rows.empty()) answer.message = "No won deals yet: win a deal!";
    }
    delivery_.after(0, [answer = std::move(answer), done = std::move(done)] { done(answer); });
}

}  // namespace engine
