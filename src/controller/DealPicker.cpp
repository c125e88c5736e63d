#include "controller/DealPicker.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "rules/DealNumber.h"

namespace {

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

std::vector<int> DealPicker::newDeal(int layout, engine::Random& random) {
    std::uint32_t number;
    if (requested_) {
        number = *requested_;
        requested_.reset();
    } else {
        number = DealNumber::draw(random);
        if (winnableOnly()) {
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

void DealPicker::restore(const std::vector<int>& replayOrder) {
    current_.reset();
    const std::optional<int> stored = preferences_.getInt(kNumberKey);
    if (!stored) return;
    const auto number = static_cast<std::uint32_t>(*stored);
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

std::optional<SolverTable> DealPicker::freshTable(int layout, const std::vector<int>& order) {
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
