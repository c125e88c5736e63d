// The manager: its random pick, one play at a time, a number naming no celebration, and
// the way a real win reaches a celebration and, after it, the win panel.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "celebrations/CelebrationRig.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "game/DesignedDeals.h"
#include "records/GameValues.h"
#include "records/GameValuesImp.h"

namespace {

// Sixty plays make a missed celebration unlikely: with even, independent picks the chance that at
// least one of the six never comes up is about 6 * (5/6)^60, or 1 in 9000.
TEST(CelebrationManager, PicksEachCelebrationAndShowsTheOnePicked) {
    CelebrationRig rig;
    EndAnimationManager& manager = rig.manager();
    std::set<int> picked;
    for (int play = 0; play < 60; ++play) {
        manager.SelectAndPlayARandomAnimation();
        const int pick = manager.lastPick();
        ASSERT_GE(pick, 0);
        ASSERT_LT(pick, 6);
        picked.insert(pick);
        // Checks all six objects, so a figure left showing from an earlier play fails here just as
        // a wrong pick does.
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(manager.EndAnimationObjs[i]->activeSelf(), i == pick) << "play " << play;
        }
        // Ending the play opens the win panel. It has to be closed before the next round, and the
        // press succeeding shows that the hand-over happened each time.
        manager.endPlaying();
        ASSERT_FALSE(manager.isPlaying());
        ASSERT_TRUE(rig.game.press("YouWinCloseButton"));
    }
    EXPECT_EQ(picked.size(), 6u);
}

TEST(CelebrationManager, PlaysOneAtATimeAndGoesOnWithoutAnUnknownOne) {
    CelebrationRig rig;
    EndAnimationManager& manager = rig.manager();
    manager.playAnimation(1);
    manager.playAnimation(3);  // ignored: the crown plays on
    // A request that comes through the game manager must leave the running crown alone too.
    rig.game.gm().PlayAAnimation();
    EXPECT_TRUE(rig.game.active("CrownAnimation"));
    EXPECT_FALSE(rig.game.active("SmileyAnimation"));
    manager.endPlaying();
    EXPECT_TRUE(rig.game.active("YouWinPop"));
    ASSERT_TRUE(rig.game.press("YouWinCloseButton"));

    // Valid numbers run from 0 to 5, so 9 starts nothing, yet the hand-over to the win panel must
    // still happen or the player would be stuck after a win.
    manager.playAnimation(9);
    EXPECT_FALSE(manager.isPlaying());
    EXPECT_TRUE(rig.game.active("YouWinPop")) << "a win never waits for a missing celebration";
    EXPECT_TRUE(rig.game.logHas("No celebration 9"));
}

// Started directly on the crown, the play bypasses the manager, so its end is logged and no win
// panel opens.
TEST(CelebrationManager, MovestartPlaysOnItsOwnAndOnlyLogsItsEnd) {
    CelebrationRig rig;
    rig.game.app().scene().celebrations().crown->MOVESTART();
    EXPECT_TRUE(rig.game.active("CrownAnimation"));
    rig.game.advance(3.3 + 5.1);
    EXPECT_FALSE(rig.game.active("CrownAnimation"));
    EXPECT_TRUE(rig.game.logHas("ANIMATION_COMPLETED"));
    EXPECT_FALSE(rig.game.active("YouWinPop"));
}

// Plays the designed Tripeaks deal to its last card.
void winTheDeal(GameHarness& game) {
    game.dealLayout(0);
    game.dealOrder(winnableDeal());
    const std::vector<int> order = tripeaksClearingOrder();
    for (std::size_t k = 0; k < order.size(); ++k) {
        ASSERT_TRUE(game.clickCard(order[k])) << "play " << k;
        // Time also passes after the last card, so a caller's wait starts 0.7 s after the winning
        // click.
        game.advance(0.7);
    }
}

TEST(CelebrationManager, AWinPlaysACelebrationAfterTheBannerThenTheWinPanel) {
    CelebrationRig rig;
    GameHarness& game = rig.game;
    winTheDeal(game);
    game.advance(1.5 + 4.25);  // the stock gathers, the banner shows
    ASSERT_FALSE(game.active("WinAnimationClear"));
    ASSERT_TRUE(rig.manager().isPlaying());
    const int pick = rig.manager().lastPick();
    // The pick indexes the table of cases directly, so both must keep the same order. The
    // assertion that something is playing comes first because lastPick() is -1 before any pick.
    const CelebrationCase c = everyCelebration()[static_cast<std::size_t>(pick)];
    EXPECT_TRUE(game.active(c.object));
    EXPECT_FALSE(game.active("YouWinPop"));
    const nlohmann::json panels = game.dump().at("activePanels");
    EXPECT_NE(std::find(panels.begin(), panels.end(), c.object), panels.end())
        << "the dump names the celebration";

    // Losing focus and coming back mid-play keep the win and let the figure play on.
    game.app().engine().setFocus(false);
    game.app().engine().setFocus(true);
    // Read only after the focus change, so the file is checked as it stands then: a saveValue of 0
    // means there is no deal to resume.
    std::ifstream file(game.dataDir() / "save.json");
    EXPECT_EQ(nlohmann::json::parse(file).at("saveValue"), 0);
    EXPECT_EQ(game.gm().gameTempValuesImp.TotalWin, 1);
    EXPECT_TRUE(game.active(c.object));

    // Part of the celebration has already run, so its full length from here is more than enough to
    // reach its end.
    game.advance(c.length + 0.1);
    EXPECT_FALSE(rig.manager().isPlaying());
    EXPECT_TRUE(game.active("YouWinPop"));
}

TEST(CelebrationManager, QuittingDuringACelebrationKeepsTheWin) {
    CelebrationRig rig;
    GameHarness& game = rig.game;
    winTheDeal(game);
    game.advance(1.5 + 4.25);
    ASSERT_TRUE(rig.manager().isPlaying());
    // Quitting comes before the restart, so the second start loads what was stored
    // mid-celebration. The win must be counted exactly once, neither lost nor added again.
    game.app().engine().quitting();
    game.restart();
    game.waitForSplash();
    EXPECT_EQ(game.gm().gameTempValuesImp.TotalWin, 1);
    EXPECT_EQ(game.gm().gameTempValueSave.saveValue, 0) << "the won deal is not resumed";
    EXPECT_FALSE(game.app().scene().celebrations().manager->isPlaying());
    game.dealNew();
    EXPECT_EQ(game.gm().winCheckCounter, 0);
}

TEST(CelebrationManager, SwitchedOffAWinGoesStraightToTheWinPanel) {
    CelebrationRig rig;
    // Set before the deal is won, since the choice between celebration and win panel is made after
    // the last card.
    rig.game.gm().gameTempValueSave.EndAnimation = false;
    winTheDeal(rig.game);
    rig.game.advance(1.5 + 4.25);
    // Still -1, so no celebration was even picked, rather than one being picked and cut short.
    EXPECT_EQ(rig.manager().lastPick(), -1);
    EXPECT_TRUE(rig.game.active("YouWinPop"));
}

TEST(CelebrationTrial, TheDeveloperSettingPlaysTheNamedOneOverAClearedTable) {
    const struct {
        const char* setting;
        const char* expected;  // the object shown, "" for any, nullptr for none
    } cases[] = {{"Smiley", "SmileyAnimation"},
                 {"1", "CrownAnimation"},
                 {"random", ""},
                 {"Dragon", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        // The settings are handed over at construction, so each case needs a game of its own.
        GameHarness game(1, {{"celebration.play", c.setting}, {"celebration.playAt", "6"}});
        // The harness may have used up some time already. With the clock at 2 s this advances 3.9
        // s to reach 5.9, and the next 0.2 s crosses the 6 s mark.
        game.advance(5.9 - game.app().engine().clock.time());  // counted from start-up
        const EndAnimationManager& manager = *game.app().scene().celebrations().manager;
        EXPECT_FALSE(manager.isPlaying());
        game.advance(0.2);
        // An empty expected name still counts as playing; only nullptr means that nothing may
        // start.
        EXPECT_EQ(manager.isPlaying(), c.expected != nullptr);
        if (c.expected == nullptr) {
            EXPECT_TRUE(game.logHas("celebration.play names no celebration: Dragon"));
            continue;
        }
        if (*c.expected != '\0') {
            EXPECT_TRUE(game.active(c.expected));
        }
        for (const cardPrefabScript* card : game.gm().cards) {
            EXPECT_FALSE(card->object().activeSelf()) << "the table is cleared as after a win";
        }
    }
}

}  // namespace
