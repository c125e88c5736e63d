// Play by keyboard: a whole deal with key presses only, through the headless runner's
// `key` command, and what the focus does when the table or the panels change under it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "frontend/headless/CommandRunner.h"
#include "platform/Engine.h"
#include "platform/KeyPress.h"
#include "scene/GameApp.h"
#include "screens/KeyboardFocus.h"
#include "support/GameHarness.h"

namespace {

// Drives one run by `key` and `wait` lines, as a script on the runner's standard input.
class KeyPlayer {
  public:
    explicit KeyPlayer(GameHarness& game) : game_(game), runner_(game.app(), out_, err_) {}

    void key(const std::string& name) { run("key " + name); }
    void wait(double seconds) { run("wait " + std::to_string(seconds)); }

    engine::SceneObject* focused() const { return game_.app().scene().keyboard().focused(); }
    std::string focusedName() const { return game_.app().scene().keyboard().focusedName(); }

    /// Presses Tab until the focus rests on `name`; false when a round of Tab never gets there.
    bool tabTo(const std::string& name) {
        for (int i = 0; i < 60; ++i) {
            if (focusedName() == name) return true;
            key("Tab");
        }
        return focusedName() == name;
    }

    /// Walks the focus onto `target` with the arrow keys only; false when it gets stuck.
    bool arrowTo(const engine::SceneObject& target) {
        if (focused() == nullptr) key("Left");  // the first key only shows the focus
        for (int step = 0; step < 40 && focused() != &target; ++step) {
            const engine::Vec2 from = centre(*focused());
            const engine::Vec2 to = centre(target);
            const engine::Vec2 d = to - from;
            const bool across = std::abs(d.x) >= std::abs(d.y);
            const std::string first =
                across ? (d.x > 0 ? "Right" : "Left") : (d.y > 0 ? "Up" : "Down");
            const std::string second =
                across ? (d.y > 0 ? "Up" : "Down") : (d.x > 0 ? "Right" : "Left");
            const engine::SceneObject* before = focused();
            key(first);
            if (focused() == before) key(second);
            if (focused() == before) return false;
        }
        return focused() == &target;
    }

    std::string errors() const { return err_.str(); }

  private:
    void run(const std::string& line) { ASSERT_TRUE(runner_.execute(line)) << line; }
    engine::Vec2 centre(const engine::SceneObject& o) const {
        return game_.app().engine().scene.worldToScreen(o.worldPosition());
    }

    GameHarness& game_;
    std::ostringstream out_, err_;
    headless::CommandRunner runner_;
};

// A face-up layout card that the open pile's top takes, or -1.
int playablePosition(const gameManagerScript& gm) {
    for (int p = 0; p < gm.cardTurnCheck; ++p) {
        const int value = gm.cards[p]->cardValue();
        const bool faceUp = std::find(gm.OpenCardList.begin(), gm.OpenCardList.end(), value) !=
                            gm.OpenCardList.end();
        if (gm.topCardsOpenStatus[p] == 0 && faceUp && gm.checkForPossibleMove(value) != 13) {
            return p;
        }
    }
    return -1;
}

class KeyboardPlay : public ::testing::TestWithParam<int> {};

TEST_P(KeyboardPlay, AWholeDealWithKeysOnly) {
    GameHarness game(11);
    game.onlyLayout(GetParam());
    KeyPlayer keys(game);
    ASSERT_TRUE(game.active("NewGamePop"));
    ASSERT_TRUE(keys.tabTo("NewDealButton"));
    keys.key("Enter");
    keys.wait(4);
    ASSERT_TRUE(game.active("HowToPlayPop")) << "the first deal brings up the help";
    ASSERT_TRUE(keys.tabTo("HowToPlayClose"));
    keys.key("Space");
    keys.wait(1);
    ASSERT_FALSE(game.active("HowToPlayPop"));

    gameManagerScript& gm = game.gm();
    int plays = 0, draws = 0;
    for (int turn = 0; turn < 120; ++turn) {
        const bool cleared = gm.winCheckCounter >= gm.cardTurnCheck;
        if (cleared || game.active("YouWinPop") || game.active("GameOVerPop")) break;
        const int position = playablePosition(gm);
        if (position >= 0) {
            ASSERT_TRUE(keys.arrowTo(gm.cards[position]->object()))
                << "the arrows could not reach the card at " << position << " (turn " << turn
                << ")";
            keys.key("Enter");
            ++plays;
        } else {
            ASSERT_FALSE(gm.SideCardList.empty()) << "the deal should have ended";
            keys.key("D");
            ++draws;
        }
        keys.wait(1.5);
    }
    // The end of a deal takes its time to show (a win its celebration first).
    for (int second = 0; second < 60; ++second) {
        if (game.active("YouWinPop") || game.active("GameOVerPop")) break;
        keys.wait(1);
    }
    EXPECT_TRUE(game.active("YouWinPop") || game.active("GameOVerPop"));
    EXPECT_EQ(gm.winCheckCounter, plays);
    EXPECT_EQ(game.dump()["moves"], plays + draws) << "every key press made its move";
    EXPECT_EQ(keys.errors(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, KeyboardPlay, ::testing::Range(0, 6));

class KeyboardFocusTest : public ::testing::Test {
  protected:
    KeyboardFocusTest() : keys(game) { game.dealLayout(0); }
    gameManagerScript& gm() { return game.gm(); }
    int focusedPosition() {
        for (int p = 0; p < 52; ++p) {
            if (&gm().cards[p]->object() == keys.focused()) return p;
        }
        return -1;
    }

    GameHarness game{5};
    KeyPlayer keys;
};

TEST_F(KeyboardFocusTest, TheFirstKeyShowsTheFocusOnTheStockAndPressesNothing) {
    ASSERT_EQ(keys.focused(), nullptr);
    const int moves = game.dump()["moves"];
    keys.key("Enter");
    EXPECT_EQ(focusedPosition(), gm().SideCardList.back());
    EXPECT_EQ(game.dump()["moves"], moves);
    EXPECT_TRUE(game.object("KeyFocusRing").activeInHierarchy());
}

TEST_F(KeyboardFocusTest, ATouchHidesTheRingAndTheNextKeyOnlyShowsItAgain) {
    keys.key("Left");
    keys.key("Left");
    engine::SceneObject* before = keys.focused();
    ASSERT_NE(before, nullptr);
    engine::Engine& engine = game.app().engine();
    // A touch on the bare felt, below the table.
    engine.press({static_cast<float>(engine.scene.screenWidth()) / 2, 140});
    keys.wait(0.1);
    EXPECT_EQ(keys.focused(), nullptr);
    EXPECT_FALSE(game.object("KeyFocusRing").activeInHierarchy());
    keys.key("Right");
    EXPECT_EQ(keys.focused(), before) << "the first key after a touch only shows the ring";
}

TEST_F(KeyboardFocusTest, ARefusedCardKeepsTheFocusAPlayedOneHandsItOn) {
    keys.key("Left");
    // Walk to a face-up layout card the open pile does not take.
    int refused = -1;
    for (int p = 0; p < gm().cardTurnCheck && refused < 0; ++p) {
        const int v = gm().cards[p]->cardValue();
        const auto& open = gm().OpenCardList;
        if (std::find(open.begin(), open.end(), v) != open.end() &&
            gm().checkForPossibleMove(v) == 13) {
            refused = p;
        }
    }
    ASSERT_GE(refused, 0);
    ASSERT_TRUE(keys.arrowTo(gm().cards[refused]->object()));
    keys.key("Enter");
    keys.wait(0.3);  // mid-shake: the card takes no press, yet stays in play
    EXPECT_EQ(focusedPosition(), refused);
    EXPECT_EQ(game.dump()["moves"], 0);

    const int playable = playablePosition(gm());
    ASSERT_GE(playable, 0);
    keys.wait(0.5);
    ASSERT_TRUE(keys.arrowTo(gm().cards[playable]->object()));
    keys.key("Enter");
    EXPECT_EQ(gm().topCardsOpenStatus[playable], 1);
    const int next = focusedPosition();
    EXPECT_NE(next, playable);
    EXPECT_GE(next, 0) << "the focus stays on the table";
}

TEST_F(KeyboardFocusTest, ShortcutsPressWhatAClickWould) {
    keys.key("D");
    keys.wait(1);
    EXPECT_EQ(gm().UndoList.size(), 1u);
    keys.key("Z");       // Z alone is nothing
    keys.key("Ctrl+D");  // nor is a desktop shortcut
    keys.wait(1);
    EXPECT_EQ(gm().UndoList.size(), 1u);
    keys.key("Ctrl+Z");
    keys.wait(1);
    EXPECT_TRUE(gm().UndoList.empty());
    keys.key("D");
    keys.wait(1);
    keys.key("U");
    keys.wait(1);
    EXPECT_TRUE(gm().UndoList.empty());

    keys.key("N");
    keys.wait(1);
    ASSERT_TRUE(game.active("NewGamePop"));
    // The popup covers the table: a draw is refused there as a click would be.
    keys.key("D");
    keys.wait(1);
    EXPECT_TRUE(gm().UndoList.empty());
}

TEST_F(KeyboardFocusTest, APanelTakesTheFocusAndGivesItBack) {
    keys.key("Left");
    ASSERT_GE(focusedPosition(), 0);
    keys.key("N");
    keys.wait(1);
    ASSERT_TRUE(game.active("NewGamePop"));
    // Every stop of the focus is a button of the popup or the bars, never a covered card.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(focusedPosition(), -1) << keys.focusedName();
        keys.key(i % 3 == 0 ? "Shift+Tab" : (i % 3 == 1 ? "Down" : "Tab"));
    }
    // The back key swaps the popup for the quit panel, and a second one closes that.
    keys.key("Escape");
    keys.wait(1);
    ASSERT_TRUE(game.active("QuitPop"));
    EXPECT_EQ(keys.focused()->name.rfind("Quit", 0), 0u) << keys.focusedName();
    keys.key("Escape");
    keys.wait(1);
    ASSERT_EQ(game.dump()["activePanels"], nlohmann::json::array());
    EXPECT_GE(focusedPosition(), 0) << "back on the table";
}

TEST(KeyCommand, NamesTheKeyOrSaysWhatItTakes) {
    GameHarness game(3);
    std::ostringstream out, err;
    headless::CommandRunner runner(game.app(), out, err);
    runner.execute("key Tab");
    EXPECT_EQ(err.str(), "");
    runner.execute("key Jump");
    EXPECT_NE(err.str().find("needs a key"), std::string::npos) << err.str();
}

}  // namespace
