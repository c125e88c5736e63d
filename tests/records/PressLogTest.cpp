// The press log's file: a new deal starts an empty log, a resume takes only the log of
// that very deal, and a damaged file is set aside without a crash.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/PressLog.h"
#include "support/BareEngine.h"

namespace {

// Runs from 51 down to 0, so each of the 52 values appears once: kOrder[0] is 51 and kOrder[51] is
// 0.
const std::vector<int> kOrder = [] {
    std::vector<int> order;
    for (int v = 0; v < 52; ++v) order.push_back(51 - v);
    return order;
}();

TEST(PressLog, ANewDealStartsEmptyAndAResumeGoesOnTimingFromTheSave) {
    // The log objects below share this storage and nothing else of their own, so what one knows of
    // another's presses came through the saved file.
    BareEngine bare;
    PressLog log(bare.storage, bare.engine.log);
    log.begin(10.0);
    log.press(50, 11.5);
    log.press(3, 12.25);
    log.press(engine::Press::kUndo, 13.0);
    ASSERT_TRUE(log.save(kOrder, 14.0));

    PressLog resumed(bare.storage, bare.engine.log);
    // The clock is in seconds, the log in milliseconds since the deal began: 11.5 - 10.0 gives
    // 1500. The save at 14.0 fixes the elapsed time at 4000, and the resume's 100.0 continues from
    // there, so the time away is not counted. The 1 fits two cards pressed less one undo.
    resumed.resume(kOrder, 1, 100.0);
    ASSERT_TRUE(resumed.whole());
    const std::vector<engine::Press> expected{
        {50, 1500}, {3, 2250}, {engine::Press::kUndo, 3000}, {engine::Press::kResumed, 4000}};
    EXPECT_EQ(resumed.presses(), expected);
    resumed.press(7, 100.5);
    EXPECT_EQ(resumed.presses().back(), (engine::Press{7, 4500})) << "4 s at the save, then 0.5";
    // Saved and resumed again: the log goes on with a second mark.
    ASSERT_TRUE(resumed.save(kOrder, 101.0));
    PressLog again(bare.storage, bare.engine.log);
    // The move count is 2 because 50 and 7 still stand, and resume marks do not count. A clock
    // that restarts at 0.0 does no harm, since the 5000 comes from the save.
    again.resume(kOrder, 2, 0.0);
    ASSERT_TRUE(again.whole());
    EXPECT_EQ(again.presses().back(), (engine::Press{engine::Press::kResumed, 5000}));

    resumed.begin(200.0);
    EXPECT_TRUE(resumed.presses().empty());
}

TEST(PressLog, AResumeTakesOnlyThatDealsLogAndSetsADamagedOneAside) {
    struct Case {
        const char* name;
        std::string file;  ///< presses.json; empty: none
        std::vector<int> order;
        int moves;
        const char* logLine;
        bool setAside;
    };
    const std::string good = R"({"order":[)" + [] {
        std::string text;
        for (int v : kOrder) text += (text.empty() ? "" : ",") + std::to_string(v);
        return text;
    }() + R"(],"elapsedMs":900,"presses":[[50,100],[3,800]]})";
    // Holds the same values as kOrder with just the first two swapped, so only a comparison entry
    // by entry can tell the deals apart.
    std::vector<int> other = kOrder;
    std::swap(other[0], other[1]);
    // The last two files carry an empty order, which fits no deal either, yet the log must name
    // the damage: the presses are checked before the deal is compared. Position 52 is one past the
    // last, 51.
    const Case cases[] = {
        {"NoFile", "", kOrder, 2, "has no readable presses.json", false},
        {"AnotherDeal", good, other, 2, "is not the resumed deal's log", false},
        {"BehindTheSave", good, kOrder, 3, "is not the resumed deal's log", false},
        {"NotJson", "{\"order\": [1,", kOrder, 2, "presses.json is damaged", true},
        {"TimesBackwards", R"({"order":[],"elapsedMs":900,"presses":[[50,800],[3,100]]})", kOrder,
         2, "its times run backwards", true},
        {"NoPosition", R"({"order":[],"elapsedMs":900,"presses":[[52,100]]})", kOrder, 1,
         "a press names no position", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BareEngine bare;
        const std::filesystem::path folder = bare.storage.dataFolder();
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before resume reads it.
        if (!c.file.empty()) std::ofstream(folder / "presses.json") << c.file;
        PressLog log(bare.storage, bare.engine.log);
        log.resume(c.order, c.moves, 5.0);
        EXPECT_FALSE(log.whole());
        EXPECT_TRUE(log.presses().empty());
        bool logged = false;
        for (const engine::Log::Line& line : bare.engine.log.take())
            logged = logged || line.text.find(c.logLine) != std::string::npos;
        EXPECT_TRUE(logged) << c.logLine;
        // A log that belongs to another deal is refused but stays where it is; only a damaged one
        // loses its name.
        EXPECT_EQ(!std::filesystem::exists(folder / "presses.json"), c.setAside || c.file.empty());
    }
    // And the good file for the right deal, for contrast.
    BareEngine bare;
    std::ofstream(std::filesystem::path(bare.storage.dataFolder()) / "presses.json") << good;
    PressLog log(bare.storage, bare.engine.log);
    log.resume(kOrder, 2, 5.0);
    EXPECT_TRUE(log.whole());
}

}  // namespace
