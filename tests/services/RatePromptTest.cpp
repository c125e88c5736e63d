// The rate prompt: every few wins until the player submits a rating; its ways out lead
// to the win panel and a table that plays on; what a rating of 0 to 5 stars does.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "records/GameValues.h"
#include "services/RateUsScript.h"
#include "services/ServicesPlay.h"
#include "support/ReadFile.h"

namespace {

using services_play::playTheWin;
using services_play::replayFromThePanel;

constexpr const char* kStorePage = "https://store.example/tripeaks";

nlohmann::json savedRecord(GameHarness& game) {
    return nlohmann::json::parse(readFile(game.dataDir() / "save.json"));
}

TEST(RatePrompt, ComesEveryIntervalOfWinsUntilARatingIsSubmittedAndEveryWayOutPlaysOn) {
    GameHarness game(1, {{"rateUsInterval", "2"}});
    game.dealLayout(0);
    game.dealOrder(winnableDeal());
    // Per win: the prompt's way out, or none when the win panel comes at once.
    const std::vector<std::string> wins{"", "LaterButton", "", "closeButton", "", "Star2", "", ""};
    for (std::size_t win = 0; win < wins.size(); ++win) {
        SCOPED_TRACE(testing::Message() << "win " << win + 1);
        ASSERT_NO_FATAL_FAILURE(playTheWin(game));
        const std::string& wayOut = wins[win];
        EXPECT_EQ(game.active("RateUsPop"), !wayOut.empty());
        if (!wayOut.empty()) {
            EXPECT_FALSE(game.active("YouWinPop"));
            ASSERT_TRUE(game.press("RateUsPop/" + wayOut));
            if (wayOut == "Star2") {
                ASSERT_TRUE(game.press("RateUsPop/SubmitButton"));
            }
            game.advance(0.5);
            EXPECT_FALSE(game.active("RateUsPop"));
            EXPECT_EQ(game.gm().gameTempValueSave.Rated, wayOut == "Star2");
        }
        EXPECT_TRUE(game.active("YouWinPop"));
        // The win panel's replay deals the next table, which the next round plays.
        ASSERT_NO_FATAL_FAILURE(replayFromThePanel(game, winnableDeal()));
    }
}

class RatingSubmitted : public ::testing::TestWithParam<int> {};

TEST_P(RatingSubmitted, MarksThePlayerRatedAtOnceAndOpensTheStoreForFourOrFiveStars) {
    const int stars = GetParam();
    GameHarness game(1, {{"store.pageUrl", kStorePage}});
    game.returningPlayer();  // no New Game popup over the table
    game.waitForSplash();
    gameManagerScript& gm = game.gm();
    gm.gameTempValueSave.FlowerTotalWin = 5;
    gm.enableRateUsWinPop();
    game.advance(0.5);
    ASSERT_TRUE(game.active("RateUsPop"));
    if (stars > 0) {
        ASSERT_TRUE(game.press("RateUsPop/Star" + std::to_string(stars)));
    }
    for (int i = 1; i <= RateUsScript::kStars; ++i) {
        EXPECT_EQ(game.active("RateUsPop/Star" + std::to_string(i) + "/Filled"), i <= stars);
    }
    ASSERT_TRUE(game.press("RateUsPop/SubmitButton"));
    const std::vector<std::string> opened = game.app().localDevice()->openedUrls();
    EXPECT_EQ(opened,
              stars > 3 ? std::vector<std::string>{kStorePage} : std::vector<std::string>{});
    EXPECT_TRUE(gm.gameTempValueSave.Rated);
    EXPECT_EQ(savedRecord(game)["Rated"], true) << "kept even if the game is killed now";
    EXPECT_FALSE(game.active("RateUsPop"));
    EXPECT_TRUE(game.active("YouWinPop"));
}

INSTANTIATE_TEST_SUITE_P(NoneToFive, RatingSubmitted, ::testing::Range(0, 6));

TEST(RatePrompt, AHighRatingWithoutAStoreAddressOpensNothing) {
    GameHarness game;
    game.returningPlayer();
    game.waitForSplash();
    game.gm().gameTempValueSave.FlowerTotalWin = 5;
    game.gm().enableRateUsWinPop();
    ASSERT_TRUE(game.press("RateUsPop/Star5"));
    ASSERT_TRUE(game.press("RateUsPop/SubmitButton"));
    EXPECT_TRUE(game.app().localDevice()->openedUrls().empty());
    EXPECT_TRUE(game.logHas("rate: no store page address is set"));
    EXPECT_TRUE(game.gm().gameTempValueSave.Rated);
}

}  // namespace
