// tripeaks --solve prints a verdict and a line; the line, pressed through the headless
// runner on the same deal number (--deal), wins it, also pressed quickly.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace {

// The positions after "press (...):" on the second line of a winnable report.
std::vector<int> pressesOf(const std::string& report) {
    const auto colon = report.find("):");
    std::vector<int> presses;
    if (colon == std::string::npos) return presses;
    std::istringstream line(report.substr(colon + 2));
    for (int position; line >> position;) presses.push_back(position);
    return presses;
}

}  // namespace

TEST(SolveCommand, TheLineItPrintsWinsThatDealInTheHeadlessRunner) {
    std::string out, err;
    ASSERT_EQ(runProgram("--solve 0 2024", "", out, err), 0) << err;
    ASSERT_EQ(
        out.rfind("Tripeaks deal 2024: winnable\npress (28 and above draw from the stock):", 0), 0u)
        << out;
    const std::vector<int> presses = pressesOf(out);
    ASSERT_FALSE(presses.empty());
    EXPECT_NE(out.find("\ngrade: "), std::string::npos) << out;

    // Pressed at leisure, and as quickly as a drawn card takes to fly twice over: every
    // press is taken (none reported "ignored").
    for (const char* between : {"0.6", "0.1"}) {
        SCOPED_TRACE(std::string("presses ") + between + " s apart");
        // A fresh installation shows the how-to-play panel 3.5 s into its first deal.
        std::string script = "wait 4\nclick HowToPlayClose\nwait 1\n";
        for (int position : presses)
            script += "card " + std::to_string(position) + "\nwait " + between + "\n";
        script += "wait 1\ndump\n";
        const TempFolder data;
        ASSERT_EQ(
            runProgram("--headless --data-dir " + data.path + " --deal 2024", script, out, err), 0);
        EXPECT_EQ(out.find("ignored"), std::string::npos) << out.substr(0, 200);
        const nlohmann::json state = nlohmann::json::parse(out.substr(out.rfind("\n{") + 1));
        EXPECT_EQ(state["GameValuesImp"]["TotalWin"], 1);
        EXPECT_EQ(state["GameValues"]["saveValue"], 0);
    }
}

TEST(SolveCommand, SaysWhenADealCannotBeWonAndRefusesWhatIsNoDeal) {
    std::string out, err;
    // Among the first Pyramid deals, some cannot be won.
    bool sawLoss = false;
    for (int deal = 1; deal <= 6 && !sawLoss; ++deal) {
        ASSERT_EQ(runProgram("--solve 2 " + std::to_string(deal), "", out, err), 0);
        sawLoss = out == "Pyramid deal " + std::to_string(deal) + ": not winnable\n";
    }
    EXPECT_TRUE(sawLoss);
    for (const char* args : {"--solve 6 5", "--solve 0 0", "--solve 0", "--deal 1000000000"}) {
        EXPECT_EQ(runProgram(args, "", out, err), 2) << args;
        EXPECT_NE(err, "") << args;
    }
}
