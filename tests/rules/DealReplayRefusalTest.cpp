// DealReplay refuses a press list the player could not have made, naming the press and
// why, and takes the whole of a winning line.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "rules/DealNumber.h"
#include "rules/DealReplay.h"
#include "rules/DealSolver.h"

namespace {

using Presses = std::vector<DealReplay::Press>;

// Starts from a line the solver proves winning, then spoils it one way at a time, so each refusal
// can only come from that one change.
TEST(DealReplay, RefusesWhatThePlayerCouldNotHavePressed) {
    std::uint32_t number = 11;
    Solution s;
    // Goes up from deal 11 to the first winnable one whose line opens with a layout card
    // (positions 0 to 27). The played-twice case repeats that first press and needs it to be no
    // draw. The verdict is tested first because a deal that is not winnable may have no front to
    // read.
    for (;; ++number) {
        const std::vector<int> order = DealNumber::order(number);
        std::array<int, 52> values{};
        std::copy(order.begin(), order.end(), values.begin());
        s = DealSolver().solve(SolverTable::fresh(0, values));
        if (s.verdict == Verdict::Winnable && s.line.front() < 28) break;
    }
    Presses line;
    // The size is read before the push, so the times run 1000, 2000, 3000 and so on. The time case
    // then sets press 2 to 999, just below press 1.
    for (int p : s.line) line.push_back({p, 1000 * static_cast<std::int64_t>(line.size() + 1)});
    const DealReplay::Outcome won = DealReplay::run(0, DealNumber::order(number), line);
    ASSERT_EQ(won.refusal, "");
    EXPECT_TRUE(won.won);
    EXPECT_EQ(won.moves, static_cast<int>(line.size()));

    const std::string first = std::to_string(line[0].position);
    struct Case {
        const char* name;
        std::function<void(Presses&)> change;
        std::string refusal;
    };
    const std::vector<Case> cases{
        {"a covered card", [](Presses& p) { p[0].position = 0; }, "press 1: position 0 is covered"},
        {"a card played twice", [](Presses& p) { p.insert(p.begin() + 1, p[0]); },
         "press 2: position " + first + " is already played"},
        {"a draw from under the top", [](Presses& p) { p[0].position = 49; },
         "press 1: position 49 is not the stock's top"},
        {"an undo of nothing", [](Presses& p) { p[0].position = DealReplay::kUndo; },
         "press 1: there is nothing to undo"},
        {"the open pile", [](Presses& p) { p[0].position = 51; },
         "press 1: position 51 is not a card to press"},
        {"time running back", [](Presses& p) { p[1].ms = p[0].ms - 1; },
         "press 2: its time is before the press before it"},
        {"a press after the win",
         [](Presses& p) {
             // Stamped 500 after the last press, so its time is in order and only the finished
             // deal can be the reason.
             p.push_back({50, p.back().ms + 500});
         },
         "press " + std::to_string(line.size() + 1) + ": the deal had already ended"},
        {"a deal left unfinished", [](Presses& p) { p.pop_back(); }, "the deal is not finished"},
    };
    // Each case changes its own copy, leaving the winning line whole for the next.
    for (const Case& c : cases) {
        Presses presses = line;
        c.change(presses);
        EXPECT_EQ(DealReplay::run(0, DealNumber::order(number), presses).refusal, c.refusal)
            << c.name;
    }
    // Layouts are numbered 0 to 5, so 6 is the first number past the end.
    EXPECT_EQ(DealReplay::run(6, DealNumber::order(number), line).refusal, "no layout 6");
}

}  // namespace
