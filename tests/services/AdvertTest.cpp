// The interstitial's cadence over many deals, with the house network loading, failing and
// the player closing its advert late; where an advert may appear; the reset when the
// screen turns; the house advert's call to action.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/LocalDevice.h"
#include "records/GameValues.h"
#include "scene/GameApp.h"
#include "scene/GameScene.h"
#include "services/AdMobIntrestitialAd.h"
#include "services/ServicesPlay.h"

namespace {

using services_play::playTheLoss;
using services_play::replayFromThePanel;

// What the game was doing when an advert came up.
struct Shown {
    int deal;  ///< the deal whose panel the player was leaving
    bool tableAtRest;
    bool dealEnded;
    bool celebrating;
};

class Adverts : public ::testing::Test {
  protected:
    Adverts() : game(7, {{"AdInterval", "3"}}) {}

    // Every show of the house advert, noted before the advert's own screen comes up.
    void watchShows() {
        engine::LocalAdNetwork& network = game.app().adNetwork();
        auto present = network.presentInterstitial;
        network.presentInterstitial = [this, present](std::function<void()> closed) {
            gameManagerScript& gm = game.gm();
            shows.push_back({deal, gm.motion.settled() && !gm.WinAnimationClear->activeSelf(),
                             gm.gameTempValueSave.saveValue == 0,
                             gm.EndAnimationManagerSCript->isPlaying()});
            present(std::move(closed));
        };
    }

    // Lost deals one after another, each started from the lose panel's replay button; the
    // house advert, when it comes, is closed `closeAfter` seconds after it appears.
    void playLosses(int deals, double closeAfter) {
        firstLosingDeal();
        for (deal = 1; deal <= deals; ++deal) {
            playTheLoss(game);
            replayFromThePanel(game, hopelessDeal());
            if (game.active("HouseAdvert")) {
                game.advance(closeAfter);
                ASSERT_TRUE(game.press("HouseAdvertClose"));
            }
            game.advance(0.5);
            ASSERT_FALSE(game.active("HouseAdvert"));
        }
    }

    // The first deal, from the New Game popup, to be lost; it counts as deal 1.
    void firstLosingDeal() {
        game.dealLayout(0);
        game.gm().gameTempValueSave.AdCounter = 0;
        game.dealOrder(hopelessDeal());
    }

    GameHarness game;
    std::vector<Shown> shows;
    int deal = 0;
};

TEST_F(Adverts, EveryThirdDealEndsWithAnAdvertWhenTheNetworkDelivers) {
    for (double closeAfter : {3.5, 12.0}) {
        SCOPED_TRACE(testing::Message() << "closed after " << closeAfter << " s");
        shows.clear();
        watchShows();
        playLosses(9, closeAfter);
        ASSERT_EQ(shows.size(), 3u);
        for (std::size_t i = 0; i < shows.size(); ++i) {
            EXPECT_EQ(shows[i].deal, 3 * static_cast<int>(i + 1));
            EXPECT_TRUE(shows[i].tableAtRest) << "never over a moving table or a show";
            EXPECT_TRUE(shows[i].dealEnded) << "never during a deal";
        }
        EXPECT_TRUE(game.logHas("HandleAdLoaded event received"));
        EXPECT_TRUE(game.logHas("HandleAdClosed event received"));
        game.restart();
    }
}

TEST_F(Adverts, AfterAWinTheAdvertWaitsForTheCelebrationAndTheWinPanel) {
    game.gm().AdInterval = 1;
    watchShows();
    game.dealLayout(0);
    game.dealOrder(winnableDeal());
    for (deal = 1; deal <= 2; ++deal) {
        ASSERT_TRUE(game.gm().gameTempValueSave.EndAnimation) << "a celebration follows the win";
        ASSERT_NO_FATAL_FAILURE(services_play::playTheWin(game));
        EXPECT_TRUE(shows.empty() || shows.back().deal < deal) << "nothing before the panel";
        replayFromThePanel(game, winnableDeal());
        ASSERT_TRUE(game.active("HouseAdvert"));
        game.advance(3);
        ASSERT_TRUE(game.press("HouseAdvertClose"));
    }
    ASSERT_EQ(shows.size(), 2u);
    for (const Shown& shown : shows) {
        EXPECT_FALSE(shown.celebrating);
        EXPECT_TRUE(shown.tableAtRest);
        EXPECT_TRUE(shown.dealEnded);
    }
}

TEST_F(Adverts, ARequestWhileAnAdvertIsUpWaitsUntilItHasClosed) {
    game.gm().AdInterval = 1;
    watchShows();
    firstLosingDeal();
    game.advance(7);  // the first deal's advert has loaded
    playTheLoss(game);
    replayFromThePanel(game, hopelessDeal());
    ASSERT_TRUE(game.active("HouseAdvert"));
    game.advance(6);  // past the new deal's request
    EXPECT_EQ(game.app().adNetwork().loadsStarted(), 1) << "the advert up is left alone";
    ASSERT_TRUE(game.press("HouseAdvertClose"));
    game.advance(0.5);
    EXPECT_TRUE(game.logHas("HandleAdClosed event received"));
    EXPECT_EQ(game.app().adNetwork().loadsStarted(), 2) << "then the waiting request goes";
}

TEST_F(Adverts, AFailingNetworkShowsNothingAndNeverStandsInTheWay) {
    game.app().adNetwork().behaviour.failLoads = true;
    watchShows();
    playLosses(7, 0);
    EXPECT_TRUE(shows.empty());
    EXPECT_FALSE(game.gm().ADMobInterstitialObject->IsInterstitialLoaded);
    EXPECT_TRUE(game.logHas("HandleFailedToReceiveAd event received with message: No fill"));
    // Every deal from the third on asked again, 5 s after it began.
    EXPECT_EQ(game.app().adNetwork().loadsStarted(), 5);
    EXPECT_GE(game.gm().gameTempValueSave.AdCounter, 7);
}

TEST_F(Adverts, TheAdvertTakesThePressesAndTheBackKeyUntilItIsClosed) {
    game.app().engine().settings.set("ads.houseCloseDelay", "10");
    watchShows();
    firstLosingDeal();
    for (deal = 1; deal <= 3; ++deal) {
        playTheLoss(game);
        replayFromThePanel(game, hopelessDeal());
    }
    ASSERT_TRUE(game.active("HouseAdvert"));
    EXPECT_EQ(game.gm().gameTempValueSave.AdCounter, 1) << "reset, then the new deal counted";
    EXPECT_FALSE(game.clickCard(50)) << "the table lies under the advert";
    game.app().engine().input.pressBack();
    game.advance(0.1);
    EXPECT_FALSE(game.active("QuitPop"));
    EXPECT_TRUE(game.active("HouseAdvert")) << "no way out before the close button shows";
    game.advance(6.5);
    game.app().engine().input.pressBack();
    game.advance(0.1);
    EXPECT_FALSE(game.active("HouseAdvert"));
    EXPECT_FALSE(game.active("QuitPop"));
    EXPECT_TRUE(game.clickCard(50)) << "the deal dealt under it plays on";
}

TEST_F(Adverts, TurningTheScreenReplacesTheAdvertAndItsLateReportIsDropped) {
    engine::LocalAdNetwork& network = game.app().adNetwork();
    game.dealNew();
    game.advance(2);  // the deal's own request has come and gone
    game.gm().gameTempValueSave.AdCounter = 3;
    game.gm().requestAds();
    ASSERT_EQ(network.loadsStarted(), 1);
    game.press("SettingsButton");
    game.advance(0.5);
    const std::string panel =
        game.active("SettingsPopPortrait") ? "SettingsPopPortrait" : "SettingsPopLandscape";
    ASSERT_TRUE(game.press(panel + "/OrientationButton"));
    // The first advert's report comes and goes unheard; the second one loads.
    game.advance(AdMobIntrestitialAd::kResetDelay - 0.5);
    EXPECT_FALSE(game.gm().ADMobInterstitialObject->IsInterstitialLoaded);
    EXPECT_FALSE(game.logHas("HandleAdLoaded event received"));
    game.advance(3);
    EXPECT_EQ(network.loadsStarted(), 2);
    EXPECT_TRUE(game.gm().ADMobInterstitialObject->IsInterstitialLoaded);
}

// The call to action opens the advertised game's page, where one is set, and leaves the
// advert up, as an interstitial's does: the player comes back to it and closes it.
struct CallToAction {
    const char* page;  ///< the setting's value; empty: none set
    const char* logged;
};

class HouseAdvertAction : public ::testing::TestWithParam<CallToAction> {};

TEST_P(HouseAdvertAction, OpensTheAdvertisersPageAndLeavesTheAdvertUp) {
    const CallToAction& c = GetParam();
    GameHarness game(1, {{"ads.housePageUrl", c.page}, {"ads.houseCloseDelay", "0"}});
    bool closed = false;
    game.app().scene().services().houseAdvert->show([&closed] { closed = true; });
    game.advance(0.1);
    ASSERT_TRUE(game.press("HouseAdvertAction"));
    const std::vector<std::string>& opened = game.app().localDevice()->openedUrls();
    EXPECT_EQ(opened, *c.page ? std::vector<std::string>{c.page} : std::vector<std::string>{});
    if (c.logged) {
        EXPECT_TRUE(game.logHas(c.logged));
    }
    EXPECT_TRUE(game.active("HouseAdvert"));
    EXPECT_FALSE(closed);
    ASSERT_TRUE(game.press("HouseAdvertClose"));
    EXPECT_TRUE(closed);
}

INSTANTIATE_TEST_SUITE_P(
    PageOrNone, HouseAdvertAction,
    ::testing::Values(CallToAction{"https://store.example/golden-peaks", nullptr},
                      CallToAction{"", "house advert: no page address is set"}),
    [](const auto& info) { return std::string(*info.param.page ? "PageSet" : "NoPage"); });

}  // namespace
