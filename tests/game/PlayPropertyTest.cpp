// Over many seeded deals a random player plays, draws, clicks refused cards, plays two
// cards in quick succession and draws while a card flies; after every action, once the
// motions have settled, the controller's deal invariants hold.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "game/DealInvariants.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "rules/LayoutCatalog.h"
#include "rules/PlayRule.h"
#include "support/GameHarness.h"

namespace {

// Longer than a flight (0.5 s), a shake (0.61 s) and a delayed hide.
constexpr double kSettle = 0.8;

struct Choices {
    std::vector<int> playable, refused;
    bool canDraw = false;
};

Choices choices(const gameManagerScript& gm) {
    Choices c;
    for (int p = 0; p < gm.cardTurnCheck; ++p) {
        const cardPrefabScript& card = *gm.cards[p];
        if (gm.topCardsOpenStatus[p] != 0 || !card.button().enabled()) continue;
        (gm.checkForPossibleMove(card.cardValue()) != PlayRule::kNotPlayable ? c.playable
                                                                             : c.refused)
            .push_back(p);
    }
    c.canDraw = !gm.SideCardList.empty();
    return c;
}

int pick(std::mt19937& rng, const std::vector<int>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

}  // namespace

class PlayProperty : public testing::TestWithParam<int> {};

TEST_P(PlayProperty, InvariantsHoldAfterEveryActionOfARandomPlayer) {
    constexpr int kDeals = 40;
    for (std::uint32_t seed = 1; seed <= kDeals; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameHarness game(seed);
        game.dealLayout(GetParam());
        gameManagerScript& gm = game.gm();
        std::mt19937 rng(seed);
        int moves = 0;
        for (int action = 0; action < 400 && gm.gameTempValueSave.saveValue == 1; ++action) {
            const Choices c = choices(gm);
            const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
            if (kind <= 4 && !c.playable.empty()) {  // play one card
                ASSERT_TRUE(game.clickCard(pick(rng, c.playable)));
                ++moves;
            } else if (kind == 5 && !c.playable.empty()) {  // two plays in quick succession
                ASSERT_TRUE(game.clickCard(pick(rng, c.playable)));
                ++moves;
                game.advance(GameHarness::kFrameStep);
                Choices next = choices(gm);
                // A card the first one is flying over takes no press, from a player either.
                std::erase_if(next.playable, [&](int p) {
                    return !game.app().engine().input.canPress(game.card(p).object());
                });
                if (!next.playable.empty() && gm.gameTempValueSave.saveValue == 1) {
                    ASSERT_TRUE(game.clickCard(pick(rng, next.playable)));
                    ++moves;
                }
            } else if (kind == 6 && !c.playable.empty() && c.canDraw) {  // draw in flight
                ASSERT_TRUE(game.clickCard(pick(rng, c.playable)));
                ++moves;
                if (gm.gameTempValueSave.saveValue == 1) {
                    ASSERT_TRUE(game.clickCard(gm.SideCardList.back()));
                    ++moves;
                }
            } else if (kind == 7 && !c.refused.empty()) {  // a refused card shakes
                const int position = pick(rng, c.refused);
                ASSERT_TRUE(game.clickCard(position));
                game.advance(0.3);
                EXPECT_FALSE(game.card(position).button().enabled()) << "clickable mid-shake";
            } else if (c.canDraw) {
                ASSERT_TRUE(game.clickCard(gm.SideCardList.back()));
                ++moves;
            } else if (!c.playable.empty()) {
                ASSERT_TRUE(game.clickCard(pick(rng, c.playable)));
                ++moves;
            }
            game.advance(kSettle);
            EXPECT_EQ(gm.moveScriptReference->MoveCounter, moves);
            if (gm.gameTempValueSave.saveValue != 1) break;  // the deal ended
            const std::string violation = dealInvariantViolation(gm);
            ASSERT_EQ(violation, "") << "after action " << action << " (kind " << kind << ")";
            // The top card rests upright (its spin was whole turns).
            const float turned =
                game.card(gm.UndoList.empty() ? 51 : gm.UndoList.back()).object().localRotation();
            EXPECT_NEAR(std::remainder(turned, 360.0f), 0, 1e-3);
        }
        // Every deal ends: cleared, or lost with the stock empty and nothing to play.
        EXPECT_EQ(gm.gameTempValueSave.saveValue, 0);
        if (gm.winCheckCounter < gm.cardTurnCheck) {
            EXPECT_TRUE(gm.SideCardList.empty());
            EXPECT_TRUE(choices(gm).playable.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, PlayProperty, testing::Range(0, layouts::kLayoutCount),
                         [](const auto& info) {
                             return std::string(layouts::layoutByNumber(info.param)->name);
                         });
