#pragma once
// What a posted deal proves: the deal is dealt from its number, the presses are replayed
// with the game's rules, and the claim must be what the replay gives; a deal played
// faster than a thumb can press is refused too.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "rules/DealReplay.h"

namespace server {

/// Presses a second, over a whole deal, beyond what a quick player makes.
inline constexpr int kMostPressesPerSecond = 10;

struct PostedDeal {
    int layout = 0;
    std::uint32_t deal = 0;
    std::vector<DealReplay::Press> presses;
    bool claimedWon = false;
    int claimedScore = 0;
    int claimedMoves = 0;
    int claimedSeconds = 0;
    std::string daily;  ///< YYYY-MM-DD, or empty
};

/// The results body read strictly (BadRequest when it is malformed).
PostedDeal readPostedDeal(const nlohmann::json& body);

/// What the replay proves, or why the deal is refused.
std::variant<DealReplay::Outcome, std::string> checkDeal(const PostedDeal& posted);

}  // namespace server
