#pragma once
// Whole deals played on purpose, ending on the win or the lose panel, for the tests of the
// services that come with the end of a deal (adverts, leaderboard, rate prompt).

#include <gtest/gtest.h>

#include <string>

#include "controller/gameManagerScript.h"
#include "game/DesignedDeals.h"
#include "support/GameHarness.h"

namespace services_play {

/// Seconds from the winning click to the win panel at the latest (the stock gathered, the
/// table-cleared show, a celebration), with room to spare.
inline constexpr double kToWinPanel = 40;

/// Plays the designed Tripeaks deal on the table to its end: the win panel (or the rate
/// prompt in its place) is up.
inline void playTheWin(GameHarness& game) {
    for (int position : tripeaksClearingOrder()) {
        ASSERT_TRUE(game.clickCard(position)) << "play " << position;
        game.advance(0.7);
    }
    for (double waited = 0; !game.active("YouWinPop") && !game.active("RateUsPop"); waited += 0.1) {
        ASSERT_LT(waited, kToWinPanel) << "no win panel";
        game.advance(0.1);
    }
}

/// Draws the whole stock of the hopeless deal on the table: the lose panel is up.
inline void playTheLoss(GameHarness& game) {
    for (int draw = 0; draw < 23; ++draw) {
        ASSERT_TRUE(game.clickCard(50 - draw)) << "draw " << draw;
        game.advance(0.3);
    }
    game.advance(1);
    ASSERT_TRUE(game.active("GameOVerPop"));
}

/// From a win or lose panel: the next deal is `order`, dealt by that panel's replay
/// button as the player would start it, and laid out.
inline void replayFromThePanel(GameHarness& game, const std::vector<int>& order) {
    game.gm().ReplayList = order;
    const std::string button =
        game.active("YouWinPop") ? "YouWinReplayButton" : "YouLoseReplayButton";
    ASSERT_TRUE(game.press(button));
    game.advance(4);
}

}  // namespace services_play
