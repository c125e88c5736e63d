/*
 * Turns a results body into a PostedDeal and then decides whether its claim holds. Reading comes
 * first and throws BadRequest on a malformed or out-of-range member, so checkDeal works on bounded
 * numbers. checkDeal then goes through the daily rule, the replay, the pressing speed and the
 * claimed figures. The first of these to fail gives the refusal text; otherwise the outcome is
 * returned.
 */
#include "ResultCheck.h"

#include "DailyCheck.h"
#include "StrictJson.h"
#include "rules/DealNumber.h"
#include "rules/LayoutCatalog.h"

namespace server {

namespace {

constexpr std::int64_t kLongestDealMs = 24LL * 3600 * 1000;
constexpr int kMostScore = 1'000'000;
constexpr int kMostMoves = 100'000;

// Compares won, moves, score and seconds in that order and words only the first difference. An
// empty string means that all four agree, which checkDeal relies on.
std::string claimProblem(const PostedDeal& p, const DealReplay::Outcome& o) {
    if (p.claimedWon != o.won)
        return std::string("claimed a ") + (p.claimedWon ? "win" : "loss") + ", replay gives a " +
               (o.won ? "win" : "loss");
    if (p.claimedMoves != o.moves)
        return "claimed " + std::to_string(p.claimedMoves) + " moves, replay gives " +
               std::to_string(o.moves);
    if (p.claimedScore != o.score)
        return "claimed score " + std::to_string(p.claimedScore) + ", replay gives " +
               std::to_string(o.score);
    if (p.claimedSeconds != o.seconds)
        return "claimed " + std::to_string(p.claimedSeconds) + " s, replay gives " +
               std::to_string(o.seconds) + " s";
    return {};
}

}  // namespace

PostedDeal readPostedDeal(const nlohmann::json& body) {
    const StrictObject top(body, "body", {"layout", "deal", "presses", "claimed"}, {"daily"});
    PostedDeal p;
    p.layout = static_cast<int>(top.integer("layout", 0, layouts::kLayoutCount - 1));
    p.deal = static_cast<std::uint32_t>(
        top.integer("deal", DealNumber::kSmallest, DealNumber::kLargest));
    const nlohmann::json& presses = top.array("presses");
    p.presses.reserve(presses.size());
    for (std::size_t k = 0; k < presses.size(); ++k) {
        const std::string where = "presses[" + std::to_string(k) + "]";
        const nlohmann::json& press = presses[k];
        // Each press is a bare pair such as [12, 3400], so its length is checked before its two
        // members are read.
        if (!press.is_array() || press.size() != 2)
            throw BadRequest(where + " is not [position, ms]");
        p.presses.push_back(
            {static_cast<int>(integerIn(press[0], DealReplay::kResumed, 51, where + "[0]")),
             integerIn(press[1], 0, kLongestDealMs, where + "[1]")});
    }
    const StrictObject claimed(top.object("claimed"), "claimed",
                               {"won", "score", "moves", "seconds"});
    p.claimedWon = claimed.boolean("won");
    p.claimedScore = static_cast<int>(claimed.integer("score", 0, kMostScore));
    p.claimedMoves = static_cast<int>(claimed.integer("moves", -kMostMoves, kMostMoves));
    p.claimedSeconds = static_cast<int>(claimed.integer("seconds", 0, 3600));
    if (top.has("daily")) {
        p.daily = top.text("daily");
        if (!isCalendarDay(p.daily)) throw BadRequest("body.daily is not a YYYY-MM-DD date");
    }
    return p;
}

// Returns the refusal as a string and success as an Outcome, so the caller tells them apart by the
// alternative held.
std::variant<DealReplay::Outcome, std::string> checkDeal(const PostedDeal& p) {
    if (!p.daily.empty()) {
        if (auto problem = dailyDealProblem(p.daily, p.layout, p.deal)) return *problem;
    }
    DealReplay::Outcome o = DealReplay::run(p.layout, DealNumber::order(p.deal), p.presses);
    if (!o.refusal.empty()) return o.refusal;
    const std::int64_t spanMs = p.presses.back().ms - p.presses.front().ms;
    // The rate counts the gaps between presses, not the presses. With 21 presses there are 20
    // gaps, and 20 * 1000 > spanMs * 10 refuses any span under 2000 ms. Multiplying both sides
    // avoids rounding a division.
    const auto gaps = static_cast<std::int64_t>(p.presses.size() - 1);
    if (gaps * 1000 > spanMs * kMostPressesPerSecond)
        return "finished too fast: " + std::to_string(p.presses.size()) + " moves in " +
               std::to_string(spanMs / 1000) + " s";
    const std::string problem = claimProblem(p, o);
    if (!problem.empty()) {
        // A lost deal ends when its last card has landed; the clock may tick meanwhile.
        const DealReplay::Outcome later = DealReplay::oneTickLater(o);
        if (o.won || !claimProblem(p, later).empty()) return problem;
        // The later outcome replaces the first, so what gets recorded is the figures the player
        // claimed.
        o = later;
    }
    return o;
}

}  // namespace server
