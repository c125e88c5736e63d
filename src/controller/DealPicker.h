#pragma once
// Deal numbers and the winnable-deals choice. Every new deal is dealt from a number (its
// shuffle's seed), shown to the player and kept in the preference store beside the deal,
// never in the game record; a player may ask for a given number. With "winnable deals
// only" on, a new deal draws numbers until the solver proves one can be won; with a
// difficulty chosen, until one of that grade comes (rules/DealGrade).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/DealGrade.h"
#include "rules/DealSolver.h"

namespace engine {
class Log;
class Preferences;
class Random;
}  // namespace engine

/// The grade new deals are drawn for; Any draws as the switch says.
enum class Difficulty { Any, Easy, Medium, Hard };

class DealPicker {
  public:
    /// Preference keys: the number of the deal in `ReplayList`, the switch (1 on), and the
    /// difficulty (0 Any, 1 Easy, 2 Medium, 3 Hard).
    static constexpr const char* kNumberKey = "DealNumber";
    static constexpr const char* kWinnableOnlyKey = "WinnableDealsOnly";
    static constexpr const char* kDifficultyKey = "DealDifficulty";
    /// Numbers a winnable new deal may draw before it settles for the last one.
    static constexpr int kMostDraws = 60;

    DealPicker(engine::Preferences& preferences, engine::Log& log);

    /// Whether new deals are drawn until one can be won; off unless the player chose it.
    bool winnableOnly() const;
    void setWinnableOnly(bool on);
    /// The difficulty of new deals: Any unless the player chose one (a stored value out of
    /// range counts as Any).
    Difficulty difficulty() const;
    void setDifficulty(Difficulty difficulty);
    /// "Any", "Easy", "Medium", "Hard".
    static std::string_view difficultyName(Difficulty difficulty);

    /// The next new deal deals `number` (a valid deal number), whatever the switch says.
    void request(std::uint32_t number) { requested_ = number; }
    /// Whether a number waits for the next new deal.
    bool hasRequest() const { return requested_.has_value(); }

    /// The order of a new deal of `layout` (entry p: the value at position p): the
    /// requested number, else a number drawn from `random` (with a difficulty, the first of
    /// up to kMostDraws of that grade, else the first winnable one of them; with the switch
    /// on, the first that the solver proves winnable). It becomes the current number and is
    /// stored in the preferences.
    std::vector<int> newDeal(int layout, engine::Random& random);
    /// At start-up, with the replay order read from the record: the stored number is the
    /// current one when it deals exactly that order; otherwise the deal has no number.
    void restore(const std::vector<int>& replayOrder);

    /// The number of the deal in play (the last new deal, which a replay deals again).
    std::optional<std::uint32_t> current() const { return current_; }
    /// "Deal 123456", or empty when the deal has no number.
    std::string numberText() const;
    /// The grade of the current deal when the last new deal graded it (a difficulty was
    /// chosen); a replay keeps it.
    std::optional<DealGrade> currentGrade() const { return currentGrade_; }
    /// The end panels' line of the deal, `facts` ("Deal 123456") with its grade: "Deal
    /// 123456 \u00b7 Hard", the grade alone without facts, the facts alone while the grade is
    /// Unknown.
    static std::string withGrade(const std::string& facts, DealGrade grade);
    /// The fresh table of `order` of `layout`, or nothing when `order` is not a whole deck.
    static std::optional<SolverTable> freshTable(int layout, const std::vector<int>& order);
    /// The lose panel's line for a deal that was (or was not) winnable from its start
    /// ("This deal could still be won — try Replay", "No way through this one"),
    /// empty when the solver could not tell.
    static std::string verdictLine(Verdict verdict);

  private:
    // A number of `wanted` grade, drawn as newDeal says; sets currentGrade_.
    std::uint32_t drawGraded(int layout, engine::Random& random, DealGrade wanted);

    engine::Preferences& preferences_;
    engine::Log& log_;
    DealSolver solver_;
    std::optional<std::uint32_t> requested_;
    std::optional<std::uint32_t> current_;
    std::optional<DealGrade> currentGrade_;
    DealGrader grader_;
};
