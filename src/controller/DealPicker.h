#pragma once
// Deal numbers and the winnable-deals choice. Every new deal is dealt from a number (its
// shuffle's seed), shown to the player and kept in the preference store beside the deal,
// never in the game record; a player may ask for a given number. With "winnable deals
// only" on, a new deal draws numbers until the solver proves one can be won.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/DealSolver.h"

namespace engine {
class Log;
class Preferences;
class Random;
}  // namespace engine

class DealPicker {
  public:
    /// Preference keys: the number of the deal in `ReplayList`, and the switch (1 on).
    static constexpr const char* kNumberKey = "DealNumber";
    static constexpr const char* kWinnableOnlyKey = "WinnableDealsOnly";
    /// Numbers a winnable new deal may draw before it settles for the last one.
    static constexpr int kMostDraws = 60;

    DealPicker(engine::Preferences& preferences, engine::Log& log);

    /// Whether new deals are drawn until one can be won; off unless the player chose it.
    bool winnableOnly() const;
    void setWinnableOnly(bool on);

    /// The next new deal deals `number` (a valid deal number), whatever the switch says.
    void request(std::uint32_t number) { requested_ = number; }
    /// Whether a number waits for the next new deal.
    bool hasRequest() const { return requested_.has_value(); }

    /// The order of a new deal of `layout` (entry p: the value at position p): the
    /// requested number, else a number drawn from `random` (with the switch on, the first
    /// of up to kMostDraws that the solver proves winnable). It becomes the current number
    /// and is stored in the preferences.
    std::vector<int> newDeal(int layout, engine::Random& random);
    /// At start-up, with the replay order read from the record: the stored number is the
    /// current one when it deals exactly that order; otherwise the deal has no number.
    void restore(const std::vector<int>& replayOrder);

    /// The number of the deal in play (the last new deal, which a replay deals again).
    std::optional<std::uint32_t> current() const { return current_; }
    /// "Deal 123456", or empty when the deal has no number.
    std::string numberText() const;
    /// The fresh table of `order` of `layout`, or nothing when `order` is not a whole deck.
    static std::optional<SolverTable> freshTable(int layout, const std::vector<int>& order);
    /// The lose panel's line for a deal that was (or was not) winnable from its start
    /// ("This deal could still be won — try Replay", "No way through this one"),
    /// empty when the solver could not tell.
    static std::string verdictLine(Verdict verdict);

  private:
    engine::Preferences& preferences_;
    engine::Log& log_;
    DealSolver solver_;
    std::optional<std::uint32_t> requested_;
    std::optional<std::uint32_t> current_;
};
