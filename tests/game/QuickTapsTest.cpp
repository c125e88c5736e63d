// A quick player loses no tap: the solver's winning lines, tapped at the cards' screen
// points a tenth of a second apart (faster than a drawn card flies), win every deal with
// every tap taken; and a tap that waits for a card in motion is dropped, changing nothing,
// when what it was meant for is gone by then.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "game/DealInvariants.h"
#include "game/DesignedDeals.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "records/GameValues.h"
#include "rules/DealNumber.h"
#include "rules/DealSolver.h"
#include "rules/DealState.h"
#include "support/GameHarness.h"

namespace {

constexpr double kBetweenTaps = 0.1;
constexpr double kDealSettles = 4;

// Taps the card at `position` where the player sees it; true when the tap was taken
// (played at once or kept until the card may be played).
bool tap(GameHarness& game, int position) {
    engine::Engine& engine = game.app().engine();
    const engine::Vec2 at =
        engine.scene.worldToScreen(game.card(position).object().worldPosition());
    return engine.press(at);
}

bool dropped(GameHarness& game) {
    return game.logHas("dropped: the press on");
}

struct QuickLine {
    int layout;
    std::uint32_t deal;
};

class QuickTaps : public testing::TestWithParam<QuickLine> {};

TEST_P(QuickTaps, TheWinningLineTappedATenthOfASecondApartWinsTheDeal) {
    const QuickLine line = GetParam();
    std::array<int, 52> values{};
    const std::vector<int> order = DealNumber::order(line.deal);
    std::copy(order.begin(), order.end(), values.begin());
    const Solution solution = DealSolver().solve(SolverTable::fresh(line.layout, values));
    ASSERT_EQ(solution.verdict, Verdict::Winnable);

    GameHarness game(3);
    game.dealLayout(line.layout);
    gameManagerScript& gm = game.gm();
    gm.gameTempValueSave.EndAnimation = false;
    ASSERT_TRUE(gm.PlayDealNumber(line.deal));
    game.advance(kDealSettles);
    for (std::size_t k = 0; k < solution.line.size(); ++k) {
        EXPECT_TRUE(tap(game, solution.line[k]))
            << "tap " << k << " on position " << solution.line[k];
        game.advance(kBetweenTaps);
    }
    game.advance(1);
    EXPECT_FALSE(dropped(game));
    EXPECT_TRUE(gm.deal.cleared());
    EXPECT_EQ(gm.totalWins(), 1);
    EXPECT_EQ(gm.moveScriptReference->MoveCounter, static_cast<int>(solution.line.size()));
}

INSTANTIATE_TEST_SUITE_P(SeveralLayouts, QuickTaps,
                         testing::Values(QuickLine{0, 2024}, QuickLine{1, 2024}, QuickLine{2, 2026},
                                         QuickLine{3, 2024}, QuickLine{4, 2024},
                                         QuickLine{5, 2024}),
                         [](const auto& info) {
                             return "Layout" + std::to_string(info.param.layout) + "Deal" +
                                    std::to_string(info.param.deal);
                         });

// What a waiting tap may find when its card's motion is over.
enum class Gone { newDeal, dealLost, coveredByUndo };

class WaitingTap : public testing::TestWithParam<Gone> {};

TEST_P(WaitingTap, IsDroppedWhenWhatItWasMeantForIsGone) {
    GameHarness game(3);
    game.dealLayout(0);
    gameManagerScript& gm = game.gm();
    const Gone gone = GetParam();
    struct Table {
        std::vector<int> pile, stock, faceUp;
        int moves;
        bool operator==(const Table&) const = default;
    };
    auto table = [&] {
        std::vector<int> faceUp = gm.OpenCardList;
        std::sort(faceUp.begin(), faceUp.end());
        return Table{gm.UndoList, gm.SideCardList, faceUp, gm.moveScriptReference->MoveCounter};
    };
    Table expected;
    if (gone == Gone::newDeal) {
        // A card tapped during a draw's flight, then a new deal at once.
        const std::vector<int> order = winnableDeal();
        game.dealOrder(order);
        ASSERT_TRUE(tap(game, 50));
        game.advance(0.05);
        ASSERT_TRUE(tap(game, 18));
        gm.ReplayList = order;
        ASSERT_TRUE(gm.NewGameButtonFN(true));
        game.advance(kDealSettles);
        expected = table();
        EXPECT_TRUE(expected.pile.empty());
        EXPECT_EQ(expected.moves, 0);
    } else if (gone == Gone::dealLost) {
        // A card tapped during the flight of the last draw, which leaves no move.
        game.dealOrder(hopelessDeal());
        while (gm.SideCardList.size() > 1) {
            ASSERT_TRUE(tap(game, gm.SideCardList.back()));
            game.advance(0.3);
        }
        ASSERT_TRUE(tap(game, gm.SideCardList.back()));
        game.advance(0.1);
        ASSERT_TRUE(tap(game, 18));
        game.advance(0.1 + GameHarness::kFrameStep);
        EXPECT_EQ(gm.gameTempValueSave.loseCount, 1);
        expected = table();
    } else {
        // 18 and 19 uncover 9; Undo takes 19 back and turns 9 face down while 9 is tapped.
        game.dealOrder(winnableDeal());
        ASSERT_TRUE(tap(game, 18));
        game.advance(0.7);
        expected = table();
        ASSERT_TRUE(tap(game, 19));
        game.advance(0.7);
        ASSERT_TRUE(game.press("UndoButton"));
        ASSERT_TRUE(tap(game, 9));
        game.advance(0.7);
    }
    game.advance(1);
    EXPECT_EQ(table(), expected);
    EXPECT_EQ(gm.motion.count(MotionTracker::Motion::shake), 0) << "a dropped tap refuses nothing";
    EXPECT_FALSE(game.app().engine().input.holdsPress());
    if (gone != Gone::dealLost) {
        EXPECT_EQ(dealInvariantViolation(gm), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Every, WaitingTap,
                         testing::Values(Gone::newDeal, Gone::dealLost, Gone::coveredByUndo),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Gone::newDeal:
                                     return std::string("NewDeal");
                                 case Gone::dealLost:
                                     return std::string("DealLost");
                                 case Gone::coveredByUndo:
                                     return std::string("CoveredByUndo");
                             }
                             return std::string();
                         });

}  // namespace
