// Signing in (at start, after a failure, after signing out behind the game's back), the
// total wins posted once per win, and the board listing them after a restart.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "services/LeaderBoard.h"
#include "services/ServicesPlay.h"

namespace {

using services_play::playTheWin;

// Longer than the local services take to answer.
constexpr double kAnswer = 0.5;

std::string textOf(GameHarness& game, const std::string& path) {
    return game.object(path).text()->text();
}

// Layout 0 and winnableDeal() fix the table that playTheWin's clicks are made for. An ASSERT that
// fails in there ends only playTheWin, so the caller runs on with the test already marked failed.
// On success the win panel or the rate prompt is left open.
void winADeal(GameHarness& game) {
    game.dealLayout(0);
    game.dealOrder(winnableDeal());
    playTheWin(game);
}

// The player names on the board's active rows, top first.
std::vector<std::string> listedPlayers(GameHarness& game) {
    std::vector<std::string> names;
    // Rows count from 1 in their object paths. An inactive row is skipped, so a board with only
    // Row1 active gives one name and a board with no active row gives an empty list.
    for (int row = 1; row <= 8; ++row) {
        const std::string at = "LeaderboardPanel/Row" + std::to_string(row);
        if (game.active(at)) names.push_back(textOf(game, at + "/Player"));
    }
    return names;
}

TEST(Leaderboard, AWinIsPostedOnceAndTheBoardListsItAfterARestart) {
    GameHarness game;
    game.advance(kAnswer);
    LeaderBoard& board = *game.gm().leaderBoard;
    ASSERT_TRUE(board.IsLoggedIn) << "signed in at start: the device has a connection";
    // This zero gives the next count its meaning: the 1 after winADeal can then only come from the
    // win.
    EXPECT_EQ(game.app().gameServices().reportsReceived(), 0) << "no wins, nothing to post";
    winADeal(game);
    EXPECT_EQ(game.app().gameServices().reportsReceived(), 1);

    game.restart();
    game.waitForSplash();
    game.advance(kAnswer);
    // The board is fetched again from gm(), since `board` was bound to the object that existed
    // before the restart.
    ASSERT_TRUE(game.gm().leaderBoard->IsLoggedIn);
    game.gm().ShowLeaderBoardFn();
    game.advance(kAnswer);
    ASSERT_TRUE(game.active("LeaderboardPanel"));
    ASSERT_EQ(listedPlayers(game), std::vector<std::string>{"You"});
    EXPECT_EQ(textOf(game, "LeaderboardPanel/Row1/Score"), "1");
    EXPECT_TRUE(game.active("LeaderboardPanel/Row1/Highlight"))
        << "the player's own row stands out";
    ASSERT_TRUE(game.press("LeaderboardDone"));
    EXPECT_FALSE(game.active("LeaderboardPanel"));
}

// A board of one device has nobody on it but its player: no invented rivals, on either
// board, with or without a win.
TEST(Leaderboard, TheLocalBoardShowsNobodyButThePlayer) {
    struct Case {
        const char* tab;
        bool won;
        std::vector<std::string> players;
        const char* message;  ///< shown instead of rows; empty: rows
    };
    const Case cases[] = {
        {"WinsTab", false, {}, "No won deals yet: win a deal!"},
        {"WinsTab", true, {"You"}, ""},
        {"DailyTab", true, {}, "Daily Deal rankings need the online game services"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + (c.won ? " after a win" : " before a win"));
        GameHarness game;
        game.advance(kAnswer);
        if (c.won) winADeal(game);
        game.advance(kAnswer);
        game.gm().ShowLeaderBoardFn();
        ASSERT_TRUE(game.press(c.tab));
        game.advance(kAnswer);
        EXPECT_EQ(listedPlayers(game), c.players);
        // Looks at the first character only: an empty message starts with the terminating zero, so
        // the message object must be hidden, while "No won deals yet..." starts with 'N', so it
        // must show.
        EXPECT_EQ(game.active("LeaderboardPanel/BoardMessage"), *c.message != 0);
        if (*c.message) {
            EXPECT_EQ(textOf(game, "LeaderboardPanel/BoardMessage"), c.message);
        }
    }
}

// How the player came to be signed out, and how they get back in.
struct SignedOut {
    const char* name;
    GameDriver::SettingValues settings;
    void (*mend)(GameHarness&);  ///< what changes before the player asks again
    // Sign-ins the game asks for by itself: 0 when the device starts offline, 1 otherwise, even if
    // that one fails. The button must then add exactly one.
    int signInsAtStart;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// without it the struct would appear as raw bytes.
void PrintTo(const SignedOut& c, std::ostream* os) {
    *os << c.name;
}

class LeaderboardSignIn : public ::testing::TestWithParam<SignedOut> {};

TEST_P(LeaderboardSignIn, TheButtonSignsInAgainAndShowsTheBoardOnTheNextPress) {
    const SignedOut& c = GetParam();
    GameHarness game(1, c.settings);
    game.advance(kAnswer);
    engine::LocalGameServices& services = game.app().gameServices();
    EXPECT_EQ(services.signInsAsked(), c.signInsAtStart);
    c.mend(game);
    LeaderBoard& board = *game.gm().leaderBoard;
    // Mending the cause signs nobody in: in each case the services are still signed out here, and
    // it takes the press below.
    EXPECT_FALSE(services.isAuthenticated());

    game.gm().ShowLeaderBoardFn();
    EXPECT_FALSE(board.IsLoggedIn);
    EXPECT_FALSE(game.active("LeaderboardPanel")) << "a press that signs in shows nothing";
    // The request is counted during the press, but its answer comes only as time advances, so
    // IsLoggedIn is still false above and turns true after kAnswer.
    EXPECT_EQ(services.signInsAsked(), c.signInsAtStart + 1);
    game.advance(kAnswer);
    EXPECT_TRUE(board.IsLoggedIn);
    game.gm().ShowLeaderBoardFn();
    EXPECT_TRUE(game.active("LeaderboardPanel"));
    // The board is the services' screen in front of the game: the back key closes it alone.
    game.app().engine().input.pressBack();
    game.advance(0.1);
    EXPECT_FALSE(game.active("LeaderboardPanel"));
    EXPECT_FALSE(game.active("QuitPop"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, LeaderboardSignIn,
    ::testing::Values(
        SignedOut{"FailedSignIn",
                  {{"games.failSignIn", "1"}},
                  [](GameHarness& game) { game.app().gameServices().behaviour.failSignIn = false; },
                  1},
        SignedOut{"NoConnectionAtStart",
                  {{"device.online", "0"}},
                  [](GameHarness& game) { game.app().localDevice()->setInternetReachable(true); },
                  0},
        SignedOut{"SignedOutMidRun",
                  {},
                  [](GameHarness& game) {
                      // Shows that the sign-in at start had worked, so signOut() really ends a
                      // session. A failing ASSERT leaves only this lambda, not the test body.
                      ASSERT_TRUE(game.gm().leaderBoard->IsLoggedIn);
                      game.app().gameServices().signOut();
                  },
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Leaderboard, NothingIsPostedWithoutAConnection) {
    GameHarness game(1, {{"device.online", "0"}});
    winADeal(game);
    EXPECT_EQ(game.app().gameServices().reportsReceived(), 0);
    EXPECT_FALSE(game.gm().leaderBoard->IsLoggedIn);
}

TEST(Leaderboard, ADamagedBoardFileIsSetAsideAndTheGamePlaysOn) {
    GameHarness game;
    const std::filesystem::path file = game.dataDir() / "leaderboard.json";
    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before restart().
    std::ofstream(file) << "{\"leaderboards\": [1, 2";
    game.restart();
    EXPECT_TRUE(game.logHas("leaderboard.json is damaged"));
    int asideCopies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.dataDir()))
        asideCopies += entry.path().filename().string().starts_with("leaderboard.json.damaged");
    EXPECT_EQ(asideCopies, 1) << "kept, never overwritten";
    winADeal(game);
    game.advance(kAnswer);
    EXPECT_EQ(game.app().gameServices().rows("total-wins").size(), 1u) << "your own row alone";
}

}  // namespace
