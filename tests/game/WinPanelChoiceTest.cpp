// After a win: the win panel, or every `rateUsInterval` wins over all layouts the rate
// prompt instead, unless the player has rated already, and never a prompt the player
// could not leave.

#include <gtest/gtest.h>

#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "records/GameValuesImp.h"
#include "screens/popUpsHandler.h"
#include "support/GameHarness.h"

namespace {

struct Choice {
    int interval;
    int tripeaksWins;  // kept in the second record
    int flowerWins;
    bool rated;
    bool prompt;
};

void setWins(gameManagerScript& gm, const Choice& c) {
    gm.rateUsInterval = c.interval;
    gm.gameTempValuesImp.TotalWin = c.tripeaksWins;
    gm.gameTempValueSave.FlowerTotalWin = c.flowerWins;
    gm.gameTempValueSave.Rated = c.rated;
}

TEST(WinPanelChoice, RatePromptEveryIntervalOfTotalWinsUntilRated) {
    for (const Choice& c : {Choice{5, 2, 3, false, true}, Choice{5, 10, 0, false, true},
                            Choice{5, 0, 4, false, false}, Choice{5, 5, 0, true, false},
                            Choice{0, 5, 0, false, false}, Choice{3, 1, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << ", wins " << c.tripeaksWins
                                        << " + " << c.flowerWins << (c.rated ? ", rated" : ""));
        GameHarness game;
        gameManagerScript& gm = game.gm();
        setWins(gm, c);
        gm.enableRateUsWinPop();
        game.advance(0.5);
        EXPECT_EQ(game.active("RateUsPop"), c.prompt);
        EXPECT_EQ(game.active("YouWinPop"), !c.prompt);
    }
}

}  // namespace
