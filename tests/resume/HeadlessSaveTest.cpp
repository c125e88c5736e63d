// The headless runner end to end: `focus off` writes both files, the next run resumes
// the deal, and a run ended by the quit panel saves like one ended by `quit`.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "frontend/headless/HeadlessRunner.h"
#include "support/TempFolder.h"

namespace {

class HeadlessSave : public testing::Test {
  protected:
    // The lines the run printed for `script`.
    std::vector<std::string> run(const std::string& script) {
        scene::AppConfig config;
        config.dataDir = dir.string();
        config.seed = 4;
        config.logFile = (dir / "debug.log").string();
        std::istringstream in(script);
        std::ostringstream out;
        headless::run(config, in, out);
        std::vector<std::string> lines;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) lines.push_back(line);
        return lines;
    }
    bool bothFiles() const {
        return std::filesystem::exists(dir / "save.json") &&
               std::filesystem::exists(dir / "save1.json");
    }

    TempFolder folder;
    std::filesystem::path dir{folder.path};
};

// A first start: the deal, the first-time help over it (put away with the back key,
// which then needs a second press for the quit panel it opens), one draw.
constexpr const char* kDealAndDraw =
    "wait 3\nclick NewDealButton\nwait 5\nback\nwait 1\nback\nwait 1\ncard 50\nwait 1\n";

TEST_F(HeadlessSave, FocusOffWritesBothFilesAndTheNextRunResumes) {
    const std::vector<std::string> first =
        run(std::string(kDealAndDraw) + "focus off\nlog\nfocus on\nlog\ndump\n");
    EXPECT_TRUE(bothFiles());
    EXPECT_NE(std::find(first.begin(), first.end(), "nofocus"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "focus"), first.end());
    const nlohmann::json before = nlohmann::json::parse(first.back());
    ASSERT_EQ(before["UndoList"], nlohmann::json::array({50})) << "the draw was not made";

    const nlohmann::json after = nlohmann::json::parse(run("dump\n").back());
    EXPECT_EQ(after["GameValues"]["saveValue"], 1);
    for (const char* list : {"SideCardList", "UndoList", "OpenCardList", "cardPositionSave",
                             "topCardsOpenStatus", "enabledCards", "lastCardVAlue"}) {
        EXPECT_EQ(after[list], before[list]) << list;
    }
}

TEST_F(HeadlessSave, ARunEndedByTheQuitPanelSaves) {
    run(std::string(kDealAndDraw) + "back\nwait 1\nclick QuitYesButton\nwait 1\n");
    ASSERT_TRUE(bothFiles());
    const nlohmann::json after = nlohmann::json::parse(run("dump\n").back());
    EXPECT_EQ(after["GameValues"]["saveValue"], 1);
    EXPECT_EQ(after["UndoList"], nlohmann::json::array({50}));
}

}  // namespace
