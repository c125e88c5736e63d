// Following the screen's shape where the device holds no orientation (a browser tab): a
// screen that turns turns the game as the orientation switch would, with the deal and an
// open settings panel kept; the switch decides until the screen turns again; a lock asked
// for or held leaves the setting in charge; an open theme panel holds the turn back.

#include <gtest/gtest.h>

#include <vector>

#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "scene/ScreenFollower.h"
#include "screens/SettingsPanelScript.h"
#include "screens/orientationDetector.h"
#include "screens/popUpsHandler.h"
#include "support/DealtGame.h"
#include "support/GameHarness.h"

namespace {

using Lock = scene::ScreenFollower::Lock;
constexpr int kLong = 1688, kShort = 780;
constexpr double kClip = 0.5;

class ScreenFollowing : public DealtGame {
  protected:
    ScreenFollowing() : DealtGame(7) {}

    int orientation() { return gm().gameTempValueSave.orientation; }
    bool scenePortrait() {
        return h.app().engine().scene.shape().widest == orientationDetector::shapeFor(true).widest;
    }
    void tall(Lock lock = Lock::kNone) { follower.check(kShort, kLong, lock); }
    void wide(Lock lock = Lock::kNone) { follower.check(kLong, kShort, lock); }
    // What a turn must not touch: the deal as the dump reports it.
    nlohmann::json deal() {
        nlohmann::json state = h.dump(), kept;
        for (const char* field :
             {"SideCardList", "OpenCardList", "UndoList", "cardPositionSave", "topCardsOpenStatus",
              "lastCardVAlue", "winCheckCounter", "score", "moves", "enabledCards"}) {
            kept[field] = state[field];
        }
        return kept;
    }

    scene::ScreenFollower follower{gm()};
};

TEST_F(ScreenFollowing, TurningTheScreenTurnsTheGameAndKeepsTheDeal) {
    ASSERT_EQ(orientation(), 0);
    const int drawn = gm().SideCardList.back();
    ASSERT_TRUE(h.clickCard(drawn));
    h.advance(0.1);  // the drawn card in flight
    nlohmann::json expected = deal();
    expected["lastCardVAlue"] = gm().cardPositionSave[drawn];  // once it has landed
    tall();
    EXPECT_EQ(orientation(), 1);
    EXPECT_TRUE(scenePortrait());
    h.advance(2);
    EXPECT_EQ(deal(), expected);
    // Every card still shown (all but the one the drawn card buried on the open pile) lies
    // inside the scene's new area.
    const nlohmann::json screen = h.dump()["screen"];
    const auto area = screen["area"].get<std::vector<float>>();
    ASSERT_EQ(screen["cards"].size(), 51u);
    for (const nlohmann::json& card : screen["cards"]) {
        const auto r = card[1].get<std::vector<float>>();
        EXPECT_TRUE(r[0] >= area[0] && r[1] >= area[1] && r[2] <= area[2] && r[3] <= area[3])
            << "card at " << card[0] << ": " << card[1] << " outside " << screen["area"];
    }
    wide();
    EXPECT_EQ(orientation(), 0);
    EXPECT_FALSE(scenePortrait());
}

TEST_F(ScreenFollowing, TheSwitchDecidesUntilTheScreenTurnsAgain) {
    wide();
    gm().popUpsHandlerScript->settingsPanelOn();
    h.advance(kClip);
    ASSERT_TRUE(h.press("SettingsPopLandscape/OrientationButton"));
    ASSERT_EQ(orientation(), 1);
    wide();
    EXPECT_EQ(orientation(), 1) << "the screen has not turned";
    tall();
    wide();
    EXPECT_EQ(orientation(), 0) << "a turn of the screen decides again";
    EXPECT_TRUE(h.active("SettingsPopLandscape")) << "the open panel turns with the game";
    EXPECT_FALSE(h.active("SettingsPopPortrait"));
}

TEST_F(ScreenFollowing, ALockAskedForOrHeldLeavesTheSettingInCharge) {
    tall(Lock::kAsked);
    EXPECT_EQ(orientation(), 0);
    tall(Lock::kHeld);
    EXPECT_EQ(orientation(), 0);
    // The lock gone, a turn of the screen is followed, not the shape it had while held.
    tall();
    EXPECT_EQ(orientation(), 0);
    wide();
    tall();
    EXPECT_EQ(orientation(), 1);
}

TEST_F(ScreenFollowing, AnOpenThemePanelHoldsTheTurnUntilItCloses) {
    gm().popUpsHandlerScript->ThemeButton();
    h.advance(kClip);
    ASSERT_TRUE(h.active("ThemesPanelLandscape"));
    tall();
    EXPECT_EQ(orientation(), 0);
    ASSERT_TRUE(h.press("ThemesPanelLandscape/DoneButton"));
    h.advance(kClip);
    ASSERT_FALSE(h.active("ThemesPanelLandscape"));
    tall();
    EXPECT_EQ(orientation(), 1);
}

// The screen turned while the deal's cards fly to their places: they come to rest where a
// deal made in the new shape puts them.
TEST(ScreenFollowingTheDeal, CardsDealtAcrossATurnLieAsInADealMadeInTheNewShape) {
    GameHarness turnedMidDeal(11), turnedBefore(11);
    scene::ScreenFollower midDeal{turnedMidDeal.gm()}, before{turnedBefore.gm()};
    before.check(kShort, kLong, Lock::kNone);
    for (GameHarness* h : {&turnedMidDeal, &turnedBefore}) {
        h->waitForSplash();
        ASSERT_TRUE(h->press("NewDealButton"));
        h->advance(1.2);
    }
    midDeal.check(kShort, kLong, Lock::kNone);
    turnedMidDeal.advance(6);
    turnedBefore.advance(6);
    const nlohmann::json a = turnedMidDeal.dump(), b = turnedBefore.dump();
    ASSERT_EQ(a["cardPositionSave"], b["cardPositionSave"]);
    ASSERT_EQ(a["screen"]["cards"].size(), 52u);
    ASSERT_EQ(a["screen"]["cards"].size(), b["screen"]["cards"].size());
    for (std::size_t i = 0; i < a["screen"]["cards"].size(); ++i) {
        const auto ra = a["screen"]["cards"][i][1].get<std::vector<float>>();
        const auto rb = b["screen"]["cards"][i][1].get<std::vector<float>>();
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(ra[k], rb[k], 0.5f) << "card " << a["screen"]["cards"][i][0];
        }
    }
}

}  // namespace
