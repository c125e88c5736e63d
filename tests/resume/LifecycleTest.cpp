// When the game saves around the application's lifecycle, and what the next start makes
// of it: focus loss writes both files, focus gain writes nothing, quit saves, an ended
// deal is never resumed, and a resumed deal with an empty stock is judged at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "aids/timerScript.h"
#include "controller/gameManagerScript.h"
#include "game/DesignedDeals.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "records/RecordJson.h"
#include "resume/RestartableGame.h"
#include "screens/downHudReference.h"
#include "support/ReadFile.h"

namespace {

// Seconds to advance after a click, a little longer than a card's 0.5 s flight, so the next press
// meets a table at rest.
constexpr double kFlight = 0.6;

// One file on the disk is enough to make this false; the tests use it to show that neither record
// was written.
bool noFiles(const RestartableGame& game) {
    return !std::filesystem::exists(game.savePath()) &&
           !std::filesystem::exists(game.savePathImp());
}

// A missing file is no error for remove, so this may be called whether or not a save has happened.
void removeFiles(const RestartableGame& game) {
    std::filesystem::remove(game.savePath());
    std::filesystem::remove(game.savePathImp());
}

class Lifecycle : public testing::Test {
  protected:
    void SetUp() override {
        game.returningPlayer();
        game.onlyLayout(0);
    }
    engine::Engine& engine() { return game.app().engine(); }
    // Both halves are needed: the flag says that a deal is under way, and the snapshot gives the
    // cards to lay out.
    bool resumed() const {
        return game.gm().gameTempValueSave.saveValue == 1 && !game.gm().cardPositionSave.empty();
    }

    RestartableGame game{3};
};

TEST_F(Lifecycle, LosingFocusWritesBothFilesAndRegainingItWritesNothing) {
    game.dealNew();
    // With the files gone first, their presence below can only come from the focus loss.
    removeFiles(game);
    engine().setFocus(false);
    ASSERT_TRUE(std::filesystem::exists(game.savePath()));
    ASSERT_TRUE(std::filesystem::exists(game.savePathImp()));
    EXPECT_TRUE(game.logHas("nofocus"));
    // The file holds the record as it stands, snapshot included.
    EXPECT_EQ(readFile(game.savePath()), RecordJson::write(game.gm().gameTempValueSave));
    // The text comparison above has the same record on both sides and would pass with a stale
    // snapshot in it; this one holds the record's snapshot against the manager's own.
    EXPECT_EQ(game.gm().gameTempValueSave.cardPositionSaveArray, game.gm().cardPositionSave);

    // Removed again, so that the files of the focus loss are not taken for a write on regaining
    // focus.
    removeFiles(game);
    engine().setFocus(true);
    EXPECT_TRUE(noFiles(game));
    const std::vector<std::string> lines = game.log();
    EXPECT_EQ(lines.back(), "focus");
}

TEST_F(Lifecycle, NothingIsWrittenBeforeAnyFocusChangeOrQuit) {
    game.dealNew();
    // Removed after the deal, so a save made while dealing does not count; only the two idle
    // seconds that follow are judged.
    removeFiles(game);
    game.advance(2);
    EXPECT_TRUE(noFiles(game));
}

TEST_F(Lifecycle, QuitInTheMiddleOfADealResumesIt) {
    game.dealNew();
    gameManagerScript& gm = game.gm();
    game.clickCard(gm.SideCardList.back());
    game.advance(kFlight);
    // Taken before the restart and compared entry by entry: the whole dump would also hold the
    // game time, which a restart begins again.
    const nlohmann::json before = game.dump();
    engine().quitting();
    game.restart();
    EXPECT_TRUE(resumed());
    EXPECT_EQ(game.dump()["UndoList"], before["UndoList"]);
    EXPECT_EQ(game.dump()["enabledCards"], before["enabledCards"]);
}

TEST_F(Lifecycle, QuitRightAfterAWinShowsNoResumedTable) {
    game.dealNew();
    game.dealOrder(winnableDeal());
    for (int position : tripeaksClearingOrder()) {
        ASSERT_TRUE(game.clickCard(position));
        game.advance(kFlight);
    }
    engine().quitting();
    game.restart();
    game.advance(1);
    const gameManagerScript& gm = game.gm();
    // The win count is kept in the second record, so this also shows that save1.json was read
    // back.
    EXPECT_EQ(gm.gameTempValuesImp.TotalWin, 1);
    EXPECT_FALSE(resumed());
    EXPECT_EQ(game.dump()["enabledCards"], nlohmann::json::array());
    EXPECT_TRUE(gm.downHudScript->NewGameButton->animator()->enabled);
}

// The last stock card is saved while it flies to the open pile, so the resumed table has
// an empty stock and that card on top.
void saveWithTheLastDrawInFlight(RestartableGame& game) {
    gameManagerScript& gm = game.gm();
    // Stops with one card left in the stock, each earlier draw having landed, so that only the
    // last one is in motion at the save.
    while (gm.SideCardList.size() > 1) {
        // A failed ASSERT leaves only this helper; the test that called it goes on to its own
        // checks.
        ASSERT_TRUE(game.clickCard(gm.SideCardList.back()));
        game.advance(kFlight);
    }
    ASSERT_TRUE(game.clickCard(gm.SideCardList.back()));
    // A single frame of a half-second flight: the card has left the stock but has not reached the
    // open pile.
    game.advance(RestartableGame::kFrameStep);
    game.app().engine().setFocus(false);
    game.restart();
}

TEST_F(Lifecycle, AResumedDealWithAnEmptyStockAndNoPlayIsLostAtOnce) {
    game.dealNew();
    game.dealOrder(hopelessDeal());
    saveWithTheLastDrawInFlight(game);
    const gameManagerScript& gm = game.gm();
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 0);
    EXPECT_EQ(gm.gameTempValueSave.loseCount, 1);
    // The stock is drawn from position 50 down to 28, so the card at 28 is the last one drawn and
    // tops the open pile.
    EXPECT_EQ(gm.lastCardVAlue, gm.cardPositionSave[28]);
    // The loss is in the record as soon as the game has started, while its panel appears only
    // within the next 0.6 s.
    EXPECT_FALSE(game.active("GameOVerPop"));
    game.advance(0.6);
    EXPECT_TRUE(game.active("GameOVerPop"));
}

TEST_F(Lifecycle, AResumedDealWithAnEmptyStockAndAPlayGoesOn) {
    game.dealNew();
    game.dealOrder(hopelessDeal(true));
    saveWithTheLastDrawInFlight(game);
    const gameManagerScript& gm = game.gm();
    EXPECT_EQ(gm.gameTempValueSave.saveValue, 1);
    EXPECT_EQ(gm.gameTempValueSave.loseCount, 0);
    game.waitForSplash();
    // The play that this deal still offers: the card at 27 goes onto the last drawn card.
    EXPECT_TRUE(game.clickCard(27));
}

TEST_F(Lifecycle, ADealWhoseClockReachedTheCapIsResumedEveryTime) {
    game.dealNew();
    ASSERT_TRUE(game.clickCard(50));
    game.advance(kFlight);
    // An hour has passed: the clock stands at 60:00.
    game.gm().timerScriptReference->Min = 60;
    game.gm().timerScriptReference->Sec = 0;
    engine().setFocus(false);
    // The second round starts from the save that the first resumed game wrote at the cap, so a
    // clock creeping up from save to save would show here.
    for (int start = 0; start < 2; ++start) {
        game.restart();
        game.waitForSplash();
        ASSERT_TRUE(resumed()) << "start " << start;
        // The next move starts the clock again; it stays at 60:00.
        ASSERT_TRUE(game.clickCard(game.gm().SideCardList.back()));
        // Without the cap, these five seconds would bring the clock to 60:05.
        game.advance(5);
        EXPECT_EQ(game.gm().timerScriptReference->getTime(), "60:00");
        engine().setFocus(false);
    }
}

TEST_F(Lifecycle, ASavedClockPastTheCapResumesAtTheCap) {
    game.dealNew();
    engine().setFocus(false);
    nlohmann::json record = nlohmann::json::parse(std::ifstream(game.savePath()));
    // 61:30 is 90 seconds too late. Minutes and seconds must both be brought back: capping the
    // minutes alone would give 60:30.
    record["saveMin"] = 61;
    record["saveSec"] = 30;
    std::ofstream(game.savePath()) << record.dump();
    game.restart();
    EXPECT_TRUE(resumed());
    EXPECT_EQ(game.gm().timerScriptReference->getTime(), "60:00");
    EXPECT_TRUE(game.logHas("past 60:00"));
}

}  // namespace
