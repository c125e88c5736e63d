// The statistics panel: the figures it shows for a record (after repairing zero best
// values), and the panel itself, opened from the settings panel, filled each time it is
// shown, scrolling only while fully open.

#include <gtest/gtest.h>

#include <functional>

#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/StatisticsFigures.h"
#include "resume/RestartableGame.h"
#include "screens/StatisticsLoader.h"

namespace {

using Texts = StatisticsFigures::Texts;
using Row = std::array<std::string, StatisticsFigures::kColumns>;

// The order is that of the rows in Texts, since row() uses the value as a row index. Moving an
// entry would make the cases read another layout's figures.
enum RowOf { All, Tripeaks, Flowers, Pyramid, Airplane, Twinpeaks, Gridlock };

// Texts is one flat array, row after row. With six columns, Flowers (2) covers cells 12 to 17, and
// its time, column 3, is cell 15.
Row row(const Texts& texts, RowOf which) {
    Row r;
    for (int c = 0; c < StatisticsFigures::kColumns; ++c)
        r[c] = texts[which * StatisticsFigures::kColumns + c];
    return r;
}

// The edit is applied to a first-run record, so a case states just what differs from it. Rows left
// out of the list are not checked.
struct FiguresCase {
    const char* name;
    std::function<void(GameValues&, GameValuesImp&)> edit;
    std::vector<std::pair<RowOf, Row>> rows;  // won, lost, moves, time, run, score
};

class Figures : public testing::TestWithParam<FiguresCase> {};

// Runs the steps in the order edit, repair, texts. The copy is taken after the repair, so the
// comparison catches a change made by texts() alone and not the repair's own.
TEST_P(Figures, ShowTheRecordRowByRow) {
    GameValues record = GameValues::firstRun();
    GameValuesImp second;
    GetParam().edit(record, second);
    StatisticsFigures::repair(record);
    const GameValues repaired = record;
    const Texts texts = StatisticsFigures::texts(record, second);
    EXPECT_EQ(record, repaired) << "showing a figure never changes the record";
    for (const auto& [which, expected] : GetParam().rows) {
        EXPECT_EQ(row(texts, which), expected) << "row " << which;
    }
}

// The row of a layout without a win. The All row differs from it in one cell: with no best moves
// anywhere it shows a dash instead of 0.
const Row kNoWin{"0", "0", "0", "0:00", "0", "0"};

INSTANTIATE_TEST_SUITE_P(
    Records, Figures,
    testing::Values(FiguresCase{"FirstRun",
                                [](GameValues&, GameValuesImp&) {},
                                {{All, {"0", "0", "\u2014", "0:00", "0", "0"}},
                                 {Tripeaks, kNoWin},
                                 {Flowers, kNoWin},
                                 {Pyramid, kNoWin},
                                 {Airplane, kNoWin},
                                 {Twinpeaks, kNoWin},
                                 {Gridlock, kNoWin}}},
                    FiguresCase{"WinsOnlyInFlowers",
                                [](GameValues& r, GameValuesImp&) {
                                    // The total must take its bests from the one layout that has
                                    // wins: All shows 87 moves and 4:05 just as Flowers does,
                                    // untouched by the other layouts' first-run values.
                                    r.FlowerTotalWin = 2;
                                    r.FlowerBestMin = 4;
                                    // Seconds are padded to two digits, so 4 and 5 read 4:05.
                                    r.FlowerBestSec = 5;
                                    r.FlowerBestMoves = 87;
                                    r.FlowerBestScore = 1450;
                                    // The run is kept for the whole game, not by layout: Tripeaks
                                    // and Gridlock show 2 as well, though they have no wins.
                                    r.Beststrek = 2;
                                },
                                {{All, {"2", "0", "87", "4:05", "2", "1450"}},
                                 {Flowers, {"2", "0", "87", "4:05", "2", "1450"}},
                                 {Tripeaks, {"0", "0", "0", "0:00", "2", "0"}},
                                 {Gridlock, {"0", "0", "0", "0:00", "2", "0"}}}},
                    FiguresCase{"TotalsOverEveryLayout",
                                [](GameValues& r, GameValuesImp& second) {
                                    second.TotalWin = 3;  // the Tripeaks wins
                                    r.totalWin = 100;     // kept in the record but never counted
                                    // Won in the All row is 3 + 4 = 7; counting totalWin too would
                                    // give 107.
                                    r.GridLockTotalWin = 4;
                                    // The fields without a layout in their name belong to the
                                    // Tripeaks row, which shows this 1 as lost. All adds the 6 of
                                    // Twinpeaks to make 7.
                                    r.loseCount = 1;
                                    r.TwinPeaksLoseCount = 6;
                                    // Best times are compared as a whole: 2:59 beats 3:10. Taking
                                    // the lowest minutes and the lowest seconds separately would
                                    // give 2:10, a time nobody played.
                                    r.BestMin = 3;
                                    r.BestSec = 10;
                                    r.GridLockBestMin = 2;
                                    r.GridLockBestSec = 59;
                                    // Each best in the All row is found by itself, so the 140
                                    // moves come from Tripeaks while the time and the highest
                                    // score, 2300, come from Gridlock.
                                    r.BestMoves = 140;
                                    r.GridLockBestMoves = 151;
                                    r.TripeaksBestScore = 900;
                                    r.GridLockBestScore = 2300;
                                },
                                {{All, {"7", "7", "140", "2:59", "0", "2300"}},
                                 {Tripeaks, {"3", "1", "140", "3:10", "0", "900"}},
                                 {Twinpeaks, {"0", "6", "0", "0:00", "0", "0"}},
                                 {Gridlock, {"4", "0", "151", "2:59", "0", "2300"}}}},
                    FiguresCase{"ZeroBestMovesOfOneLayoutRepairedTo999",
                                [](GameValues& r, GameValuesImp&) { r.AirplaneBestMoves = 0; },
                                {{Airplane, {"0", "0", "999", "0:00", "0", "0"}},
                                 {Tripeaks, kNoWin},
                                 {All, {"0", "0", "\u2014", "0:00", "0", "0"}}}},
                    FiguresCase{
                        "ZeroBestTimeRepairedToNoWin",
                        [](GameValues& r, GameValuesImp&) {
                            // Zero in both fields stands for no win rather than an instant one, so
                            // the row reads as kNoWin. The text is 0:00 either way; FiguresRepair
                            // checks the field itself.
                            r.PyramidBestMin = 0;
                            r.PyramidBestSec = 0;
                        },
                        {{Pyramid, kNoWin}, {All, {"0", "0", "\u2014", "0:00", "0", "0"}}}}),
    [](const testing::TestParamInfo<FiguresCase>& info) { return std::string(info.param.name); });

// Compares whole records, so a repair that touched a field not listed here would fail as well.
TEST(FiguresRepair, ChangesOnlyTheZeroFields) {
    GameValues record = GameValues::firstRun();
    record.AirplaneBestMoves = 0;
    record.PyramidBestMin = 0;
    record.BestMin = 0;
    record.BestSec = 12;  // 0:12 is a real best time
    StatisticsFigures::repair(record);
    GameValues expected = GameValues::firstRun();
    expected.AirplaneBestMoves = 999;
    // Minutes of 60 mark a layout without a best time. Tripeaks keeps its 0 minutes because its 12
    // seconds make the time a real one.
    expected.PyramidBestMin = 60;
    expected.BestMin = 0;
    expected.BestSec = 12;
    EXPECT_EQ(record, expected);
}

// The splash screen is waited for in open() and not in SetUp(), so a test can edit the record
// before the panel is first filled. The paths in open() are those of the landscape settings panel.
class StatisticsPanel : public testing::Test {
  protected:
    void SetUp() override { game.returningPlayer(); }
    std::string shown(const std::string& field) const {
        return game.app().engine().scene.findPath("StatisticsPop/" + field)->text()->text();
    }
    bool scrolls() const {
        return game.app().engine().scene.findPath("StatisticsScrollRect")->scrollView()->enabled;
    }
    void open() {
        game.waitForSplash();
        ASSERT_TRUE(game.press("SettingsButton"));
        game.advance(0.5);
        ASSERT_TRUE(game.press("SettingsPopLandscape/StatisticsButton"));
        game.advance(0.5);
        ASSERT_TRUE(game.active("StatisticsPop"));
    }

    RestartableGame game{2};
};

TEST_F(StatisticsPanel, OpensFromTheSettingsPanelFilledAndClosesBackToIt) {
    gameManagerScript& gm = game.gm();
    gm.gameTempValueSave.FlowerTotalWin = 4;
    // Set before the panel opens, so that opening it has a zero to repair, both in the cell and in
    // the record.
    gm.gameTempValueSave.AirplaneBestMoves = 0;
    open();
    EXPECT_FALSE(game.active("SettingsPopLandscape"));
    EXPECT_EQ(shown("totalWin"), "4");
    EXPECT_EQ(shown("flowersTotalWin"), "4");
    EXPECT_EQ(shown("airplaneBestmove"), "999");
    EXPECT_EQ(gm.gameTempValueSave.AirplaneBestMoves, 999) << "the repair is kept";
    EXPECT_TRUE(scrolls());
    // Every one of the 42 cells shows its figure.
    const Texts figures = StatisticsFigures::texts(gm.gameTempValueSave, gm.gameTempValuesImp);
    // Field names and figures are paired by index, so textFields() must keep the row and column
    // order of Texts. The figures are computed after the panel's repair and therefore include the
    // 999.
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const char* name = StatisticsLoader::textFields()[i].name;
        EXPECT_EQ(shown(name), figures[i]) << name;
    }

    ASSERT_TRUE(game.press("StatisticsDoneButton"));
    game.advance(0.5);
    EXPECT_FALSE(game.active("StatisticsPop"));
    // Scrolling must be switched off again on closing, not just hidden along with the panel.
    EXPECT_FALSE(scrolls());
    EXPECT_TRUE(game.active("SettingsPopLandscape"));
}

TEST_F(StatisticsPanel, ShowsTheRecordAsItIsEachTimeItOpens) {
    open();
    EXPECT_EQ(shown("gridlockGamesLost"), "0");
    ASSERT_TRUE(game.press("StatisticsCloseButton"));
    game.advance(0.5);
    // Changed while the panel is closed, so the 5 can appear only if the cells are filled again on
    // the next showing.
    game.gm().gameTempValueSave.GridLockLoseCount = 5;
    // Closing led back to the settings panel, so its button is pressed directly; open() would
    // press SettingsButton first.
    ASSERT_TRUE(game.press("SettingsPopLandscape/StatisticsButton"));
    game.advance(0.5);
    EXPECT_EQ(shown("gridlockGamesLost"), "5");
    // The other layouts have no losses, so the total equals Gridlock's 5.
    EXPECT_EQ(shown("gamesLost"), "5");
}

}  // namespace
