/*
 * Chooses the number of the next deal and turns it into a card order. newDeal takes a requested
 * number first, then draws by difficulty, then by the winnable-only setting, and otherwise takes
 * the first draw. It remembers the number in memory and in the preferences, where restore finds it
 * again after a start. Filtered draws stop after kMostDraws tries, so a deal always comes out,
 * though it may miss the wish.
 */
#include "controller/DealPicker.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "rules/DealNumber.h"

namespace {

// Gives nothing both when the order makes no table and when the solver ends undecided, so callers
// see a verdict only when it is settled.
std::optional<Verdict> verdictOf(DealSolver& solver, int layout, const std::vector<int>& order) {
    const std::optional<SolverTable> table = DealPicker::freshTable(layout, order);
    if (!table) return std::nullopt;
    const Verdict verdict = solver.solve(*table).verdict;
    if (verdict == Verdict::Unknown) return std::nullopt;
    return verdict;
}

}  // namespace

DealPicker::DealPicker(engine::Preferences& preferences, engine::Log& log)
    : preferences_(preferences), log_(log) {}

bool DealPicker::winnableOnly() const {
    return preferences_.getInt(kWinnableOnlyKey).value_or(0) == 1;
}

void DealPicker::setWinnableOnly(bool on) {
    preferences_.setInt(kWinnableOnlyKey, on ? 1 : 0);
}

Difficulty DealPicker::difficulty() const {
    const int stored = preferences_.getInt(kDifficultyKey).value_or(0);
    // The range test comes before the cast: a stored 7 or -1 reads as Any rather than as a value
    // no switch knows.
    return stored >= 0 && stored <= 3 ? static_cast<Difficulty>(stored) : Difficulty::Any;
}

void DealPicker::setDifficulty(Difficulty difficulty) {
    preferences_.setInt(kDifficultyKey, static_cast<int>(difficulty));
}

std::string_view DealPicker::difficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Medium:
            return "Medium";
        case Difficulty::Hard:
            return "Hard";
        case Difficulty::Any:
            break;
    }
    return "Any";
}

// Returns the first draw with the wanted grade. Failing that it deals the first winnable draw, or
// the very last draw if none was winnable. With draw 3 the first winnable and no match by the
// limit, draw 3 is dealt.
std::uint32_t DealPicker::drawGraded(int layout, engine::Random& random, DealGrade wanted) {
    std::optional<std::uint32_t> firstWinnable;
    std::uint32_t number = 0;
    for (int draws = 1; draws <= kMostDraws; ++draws) {
        number = DealNumber::draw(random);
        const DealGrade grade = grader_.grade(*freshTable(layout, DealNumber::order(number)));
        if (grade == wanted) {
            currentGrade_ = grade;
            return number;
        }
        // The grade is kept together with the number, since currentGrade_ must describe the deal
        // that is returned and not the last one tried.
        if (verdictOf(grade) == Verdict::Winnable && !firstWinnable) {
            firstWinnable = number;
            currentGrade_ = grade;
        }
    }
    if (!firstWinnable) currentGrade_.reset();
    const std::uint32_t dealt = firstWinnable.value_or(number);
    log_.info("No " + std::string(gradeName(wanted)) + " deal found in " +
              std::to_string(kMostDraws) + " tries; dealing " + std::to_string(dealt));
    return dealt;
}

std::vector<int> DealPicker::newDeal(int layout, engine::Random& random) {
    std::uint32_t number;
    // Cleared first because only drawGraded sets it; a requested, plain or winnable-only deal
    // leaves here without a grade.
    currentGrade_.reset();
    const Difficulty chosen = difficulty();
    if (requested_) {
        number = *requested_;
        // A request counts for one deal only and passes over both settings.
        requested_.reset();
    } else if (chosen != Difficulty::Any) {
        const DealGrade wanted = chosen == Difficulty::Easy     ? DealGrade::Easy
                                 : chosen == Difficulty::Medium ? DealGrade::Medium
                                                                : DealGrade::Hard;
        number = drawGraded(layout, random, wanted);
    } else {
        number = DealNumber::draw(random);
        if (winnableOnly()) {
            // Starts at 1 for the number already drawn, so at most kMostDraws deals are solved. An
            // undecided deal is not equal to Winnable and is drawn again; at the limit the last
            // number is dealt as it is.
            int draws = 1;
            while (verdictOf(solver_, layout, DealNumber::order(number)) != Verdict::Winnable) {
                if (draws == kMostDraws) {
                    log_.info("No winnable deal found in " + std::to_string(draws) +
                              " tries; dealing " + std::to_string(number));
                    break;
                }
                number = DealNumber::draw(random);
                ++draws;
            }
        }
    }
    current_ = number;
    preferences_.setInt(kNumberKey, static_cast<int>(number));
    return DealNumber::order(number);
}

// Takes the stored number back only if it still produces the saved order, so a number shown always
// belongs to the cards on the table. The grade is not stored and stays empty.
void DealPicker::restore(const std::vector<int>& replayOrder) {
    current_.reset();
    currentGrade_.reset();
    const std::optional<int> stored = preferences_.getInt(kNumberKey);
    if (!stored) return;
    const auto number = static_cast<std::uint32_t>(*stored);
    // The sign is tested on the stored int, as a negative one would wrap to a large unsigned
    // number.
    if (*stored > 0 && DealNumber::isValid(number) && DealNumber::order(number) == replayOrder) {
        current_ = number;
        return;
    }
    // The record's deal came from elsewhere (an older version, another copy of the files):
    // it keeps playing, just without a number.
    log_.info("The stored deal number does not match the saved deal; it is left out");
}

std::string DealPicker::numberText() const {
    return current_ ? "Deal " + std::to_string(*current_) : std::string{};
}

// Facts "Deal 12" become "Deal 12", a middle dot and the grade's name; empty facts give the name
// alone, without the dot.
std::string DealPicker::withGrade(const std::string& facts, DealGrade grade) {
    if (grade == DealGrade::Unknown) return facts;
    const std::string name(gradeName(grade));
    return facts.empty() ? name : facts + " \u00b7 " + name;
}

std::optional<SolverTable> DealPicker::freshTable(int layout, const std::vector<int>& order) {
    // Checked before the copy, which writes into an array of fixed size.
    if (!DeckOrder::isWholeDeck(order)) return std::nullopt;
    std::array<int, DeckOrder::kDeckSize> values{};
    std::copy(order.begin(), order.end(), values.begin());
    return SolverTable::fresh(layout, values);
}

std::string DealPicker::verdictLine(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable:
            return "This deal could still be won \u2014 try Replay";
        case Verdict::NotWinnable:
            return "No way through this one";
        case Verdict::Unknown:
            break;
    }
    return {};
}
