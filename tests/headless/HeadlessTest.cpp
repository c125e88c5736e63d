// The headless runner: its commands on a real run, in process, and the built program's
// exit codes and an end-to-end script.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "frontend/headless/CommandRunner.h"
#include "platform/Engine.h"
#include "support/GameHarness.h"
#include "support/ReadFile.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace {

struct ScriptRun {
    std::string out, err;
};

ScriptRun runScript(GameHarness& game, const std::string& script) {
    std::ostringstream out, err;
    headless::CommandRunner runner(game.app(), out, err);
    std::istringstream in(script);
    std::string line;
    while (std::getline(in, line) && runner.execute(line)) {
    }
    return {out.str(), err.str()};
}

}  // namespace

TEST(Headless, ScriptDealsPlaysAndDumps) {
    GameHarness game(7);
    const ScriptRun run = runScript(game, "click NewDealButton\nwait 3\ncard 50\nwait 1\ndump\n");
    EXPECT_EQ(run.err, "");
    const nlohmann::json state = nlohmann::json::parse(run.out);
    EXPECT_EQ(state["layout"], 0);
    EXPECT_EQ(state["cardTurnCheck"], 28);
    EXPECT_EQ(state["UndoList"], nlohmann::json::array({50}));
    EXPECT_EQ(state["moves"], 1);
    EXPECT_EQ(state["GameValues"]["saveValue"], 1);
    EXPECT_TRUE(state["GameValuesImp"].contains("TotalWin"));
    // The first deal of an installation brings up the how-to-play panel 3.5 s after it starts.
    EXPECT_EQ(state["activePanels"], nlohmann::json::array({"HowToPlayPop"}));
    EXPECT_EQ(state["enabledCards"].back(), 49);
}

TEST(Headless, PressesAPlayerCouldNotMakeAreReportedAndBadLinesSkipped) {
    GameHarness game;
    struct Case {
        std::string line, out, errStart;
    };
    const Case cases[] = {
        {"card 0", "ignored 0\n", ""},                         // no deal yet: nothing takes it
        {"click 12", "", "tripeaks: the name is not unique"},  // a card and slots
        {"click NewGamePop/closeButton", "ignored NewGamePop/closeButton\n", ""},
        {"click NoSuchThing", "", "tripeaks: no such object"},
        {"card 52", "", "tripeaks: needs a position"},
        {"card -1", "", "tripeaks: needs a position"},
        {"wait -1", "", "tripeaks: needs seconds"},
        {"wait 1e9", "", "tripeaks: needs seconds"},
        {"wait abc", "", "tripeaks: needs seconds"},
        {"focus sideways", "", "tripeaks: needs on or off"},
        {"jump 3", "", "tripeaks: unknown command"},
        {"dump now", "", "tripeaks: unknown command"},
        {"# a comment", "", ""},
    };
    for (const Case& c : cases) {
        const ScriptRun run = runScript(game, c.line + "\n");
        EXPECT_EQ(run.out, c.out) << c.line;
        EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << c.line << ": " << run.err;
        EXPECT_LE(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.line;
    }
    // Bad lines change nothing: the popup still waits for the first deal.
    EXPECT_TRUE(game.active("NewGamePop"));
}

TEST(Headless, LogPrintsTheLinesSinceTheLastLog) {
    GameHarness game;
    runScript(game, "log\n");
    game.app().engine().log.info("one");
    const ScriptRun run = runScript(game, "log\nlog\n");
    EXPECT_EQ(run.out, "one\n");
}

TEST(HeadlessProgram, HelpAndBadFlags) {
    std::string out, err;
    EXPECT_EQ(runProgram("--help", "", out, err), 0);
    EXPECT_NE(out.find("--headless"), std::string::npos);
    EXPECT_EQ(runProgram("--no-such-flag", "", out, err), 2);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

TEST(HeadlessProgram, ScriptRunsEndToEnd) {
    const TempFolder folder;
    const auto data = std::filesystem::path(folder.path) / "data";  // made by the game
    std::string out, err;
    const int code = runProgram(
        "--headless --seed 7 --data-dir " + data.string(),
        // (the first wait lets the splash go)
        "wait 2.5\nclick NewDealButton\nwait 3\ncard 50\nwait 0.5\ndump\nquit\ndump\n", out, err);
    EXPECT_EQ(code, 0);
    // One dump line: the run ends at quit.
    ASSERT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    const nlohmann::json state = nlohmann::json::parse(out);
    EXPECT_EQ(state["SideCardList"].size(), 22u);
    EXPECT_EQ(state["GameValues"]["saveValue"], 1);
}
