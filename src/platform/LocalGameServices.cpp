/*
 * Plays the part of an online score service: sign-ins and posted scores are counted, decided from
 * the state at that moment, and answered later through the delivery. Sign-in needs activate()
 * first, and a score is accepted only once a successful sign-in answer has arrived. Accepted
 * scores go to the leaderboard file, from which rows() ranks the local player among fixed house
 * players for the screen.
 */
#include "platform/LocalGameServices.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// The other players of the house leaderboard, so that the local player has a place on it.
const std::vector<LeaderboardEntry>& housePlayers() {
    static const std::vector<LeaderboardEntry> players{
        {"Marguerite", 480, false, 0}, {"Jonas", 265, false, 0}, {"Aiko", 150, false, 0},
        {"Samir", 90, false, 0},       {"Lena", 52, false, 0},   {"Tomás", 31, false, 0},
        {"Priya", 18, false, 0},       {"Oskar", 9, false, 0},   {"Wen", 4, false, 0},
        {"Ruth", 1, false, 0}};
    return players;
}

}  // namespace

LocalGameServices::LocalGameServices(Storage& storage, Log& log, Device& device,
                                     ServiceDelivery& delivery, Behaviour behaviour)
    : behaviour(behaviour), log_(log), device_(device), delivery_(delivery), file_(storage, log) {}

void LocalGameServices::authenticate(std::function<void(bool success)> done) {
    ++signIns_;
    // Decided when asked, as a real service decides from the connection it has then.
    const bool success = activated_ && device_.internetReachable() && !behaviour.failSignIn;
    // The answer uses this object when it arrives, so the services must still exist then.
    delivery_.after(behaviour.answerSeconds, [this, success, done = std::move(done)] {
        // A failed answer also ends an earlier sign-in.
        signedIn_ = success;
        if (done) done(success);
    });
}

void LocalGameServices::reportScore(long long score, const std::string& leaderboardId,
                                    std::function<void(bool success)> done) {
    ++reports_;
    const bool accepted = signedIn_ && device_.internetReachable();
    delivery_.after(behaviour.answerSeconds,
                    [this, accepted, score, leaderboardId, done = std::move(done)] {
                        // The file may keep a higher old best; done still hears true, since it
                        // reports acceptance and not a new record.
                        if (accepted) file_.post(leaderboardId, score);
                        if (done) done(accepted);
                    });
}

std::vector<LeaderboardEntry> LocalGameServices::rows(const std::string& leaderboardId) const {
    std::vector<LeaderboardEntry> all = housePlayers();
    if (const std::optional<long long> best = file_.best(leaderboardId))
        all.push_back({"You", *best, true, 0});
    // Ties go to the local player, as a board ranks the newest equal score first.
    std::stable_sort(all.begin(), all.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
                         if (a.score != b.score) return a.score > b.score;
                         return a.isLocalPlayer && !b.isLocalPlayer;
                     });
    // Ranks are positions, so equal scores get different ones: a best of 90 ties a house player
    // and takes rank 4, leaving that player 5.
    for (std::size_t i = 0; i < all.size(); ++i) all[i].rank = static_cast<int>(i) + 1;
    std::vector<LeaderboardEntry> shown(all.begin(),
                                        all.begin() + std::min<std::size_t>(kTopRows, all.size()));
    const auto own = std::find_if(all.begin(), all.end(),
                                  [](const LeaderboardEntry& e) { return e.isLocalPlayer; });
    // A best of 5 falls behind eight house scores, ranks 9 and is added as a ninth row; a best of
    // 9 wins its tie at rank 8 and is already shown.
    if (own != all.end() && own->rank > kTopRows) shown.push_back(*own);
    return shown;
}

void LocalGameServices::showLeaderboardUI(const std::string& leaderboardId) {
    if (!signedIn_) return;
    if (presentLeaderboard) {
        presentLeaderboard(rows(leaderboardId));
    } else {
        log_.info("leaderboard: no screen to show it on");
    }
}

}  // namespace engine
