// The theme panel in the real game: what a choice re-skins (exactly the cards lying face up
// get faces, every other card the back, the face-down deck before a deal included), when a
// pending choice is kept or dropped, the preview, and what survives a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/SceneObject.h"
#include "records/GameValues.h"
#include "screens/popUpsHandler.h"
#include "support/GameHarness.h"

namespace {

constexpr double kClip = 0.5;

class ThemePanel : public ::testing::Test {
  protected:
    gameManagerScript& gm() { return h.gm(); }
    GameValues& record() { return gm().gameTempValueSave; }
    std::string panelName() const {
        return h.gm().gameTempValueSave.orientation != 0 ? "ThemesPanelPortrait"
                                                         : "ThemesPanelLandscape";
    }
    std::string in(const std::string& name) const { return panelName() + "/" + name; }

    // The player's way in: the settings panel's theme button swaps it for the theme panel.
    void open() {
        gm().popUpsHandlerScript->ThemeButton();
        h.advance(kClip);
        ASSERT_TRUE(h.active(panelName()));
    }
    void press(const std::string& name) { ASSERT_TRUE(h.press(in(name))) << name; }
    void done() {
        press("DoneButton");
        h.advance(kClip);
    }
    // A drag down a grid (1 its top, 0 its bottom), to the later choices.
    void scrollTo(const std::string& view, float position) {
        h.object(in(view)).scrollView()->setVerticalNormalizedPosition(position);
    }
    bool marked(const std::string& choice) const {
        return h.object(in(choice + "/Selected")).activeSelf();
    }
    // Draws from the stock so that the open pile holds cards buried under its top.
    void drawThree() {
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(h.clickCard(gm().SideCardList.back()));
            h.advance(1);
        }
    }

    // Every card shows the chosen face when it lies face up, else the chosen back.
    void expectSkinned(int faceSet, int back, bool dealt) {
        const auto& faces = gm().cardsFace.at(faceSet).card;
        const auto& backs = gm().cardBack.cardBacks;
        for (int p = 0; p < 52; ++p) {
            const cardPrefabScript& card = h.card(p);
            const int v = card.cardValue();
            const bool faceUp =
                dealt && (std::count(gm().OpenCardList.begin(), gm().OpenCardList.end(), v) > 0 ||
                          std::count(gm().UndoList.begin(), gm().UndoList.end(), p) > 0 || p == 51);
            EXPECT_EQ(card.object().image()->picture()->key,
                      (faceUp ? faces.at(v) : backs.at(back))->key)
                << "position " << p << (faceUp ? " face up" : " face down");
        }
    }

    // A player back without a deal in progress, the New Game popup put aside.
    void emptyTable() {
        h.returningPlayer();
        h.waitForSplash();
        if (h.active("NewGamePop")) {
            ASSERT_TRUE(h.press("NewGamePop/closeButton"));
            h.advance(kClip);
        }
    }

    GameHarness h{5};
};

TEST_F(ThemePanel, DoneReskinsTheFaceUpCardsTheBuriedPileAndTheBacks) {
    h.dealLayout(0);
    drawThree();
    ASSERT_GE(gm().UndoList.size(), 3u);
    open();
    press("CardFace2");
    press("CardBackButton");
    press("CardBack4");
    done();
    EXPECT_EQ(record().CardFrontValue, 2);
    EXPECT_EQ(record().CardBackValue, 4);
    expectSkinned(2, 4, true);
    // The next card turned over in play takes the new set too.
    h.clickCard(gm().SideCardList.back());
    h.advance(1);
    expectSkinned(2, 4, true);
}

TEST_F(ThemePanel, TheDeckBeforeTheFirstDealStaysFaceDownUnderTheNewBack) {
    emptyTable();
    open();
    press("CardFace1");
    press("CardBackButton");
    press("CardBack6");
    done();
    expectSkinned(1, 6, false);
    // ... and the deal that follows shows the chosen look.
    h.dealNew();
    expectSkinned(1, 6, true);
}

// Done and the close cross both lead back to the settings panel, one toggle a press (the
// cross is wired by the settings panel, Done by the theme panel itself).
TEST_F(ThemePanel, DoneAndTheCloseCrossBringTheSettingsPanelBack) {
    emptyTable();
    for (const char* way : {"DoneButton", "ThemePanelClose"}) {
        SCOPED_TRACE(way);
        open();
        EXPECT_EQ(h.object(in(way)).button()->listenerCount(), 1u);
        press(way);
        h.advance(kClip);
        EXPECT_FALSE(h.active("ThemesPanelLandscape"));
        EXPECT_TRUE(h.active("SettingsPopLandscape"));
    }
}

TEST_F(ThemePanel, ABackgroundChoiceReachesBothTableBackgrounds) {
    emptyTable();
    open();
    press("BackgroundButton");
    scrollTo("BackgroundScrollRect", 0);
    press("Background4");
    done();
    EXPECT_EQ(record().BackgroundValue, 4);
    EXPECT_EQ(gm().BackgroundLandscape->image()->picture(),
              gm().backgrounds.BackgroundsLandscpe.at(4));
    EXPECT_EQ(gm().BackgroundPortrait->image()->picture(),
              gm().backgrounds.BackgoundsProtrait.at(4));
}

// Only the tab that is opened drops its pending choice; the others keep theirs.
TEST_F(ThemePanel, APendingChoiceIsDroppedOnlyByReopeningItsOwnTab) {
    h.dealLayout(0);
    open();
    press("CardFace1");
    press("CardBackButton");
    press("CardBack2");
    press("CardsButton");  // drops the face set, keeps the back
    EXPECT_TRUE(marked("CardFace0"));
    EXPECT_FALSE(marked("CardFace1"));
    done();
    EXPECT_EQ(record().CardFrontValue, 0);
    EXPECT_EQ(record().CardBackValue, 2);
    expectSkinned(0, 2, true);
}

TEST_F(ThemePanel, DoneWithoutAChoiceChangesNothing) {
    h.dealLayout(0);
    drawThree();
    std::vector<engine::PicturePtr> before;
    for (int p = 0; p < 52; ++p) before.push_back(h.card(p).object().image()->picture());
    const GameValues saved = record();
    open();
    press("CardBackButton");
    press("BackgroundButton");
    done();
    for (int p = 0; p < 52; ++p)
        EXPECT_EQ(h.card(p).object().image()->picture(), before[p]) << "position " << p;
    EXPECT_EQ(record().CardFrontValue, saved.CardFrontValue);
    EXPECT_EQ(record().CardBackValue, saved.CardBackValue);
    EXPECT_EQ(record().BackgroundValue, saved.BackgroundValue);
}

struct PreviewCase {
    int orientation;
    const char* preview;
    float previewWeight;
    float panelWeight;
};

class ThemePreview : public ThemePanel, public ::testing::WithParamInterface<PreviewCase> {};

// The preview shows the pending look and, on Cancel, gives the panel back with the choice
// still pending (Done then applies it); the popup canvas is fitted to it and back.
TEST_P(ThemePreview, ShowsThePendingChoiceAndKeepsItPendingOnCancel) {
    const PreviewCase& c = GetParam();
    h.dealLayout(0);
    record().orientation = c.orientation;
    open();
    press("CardFace2");
    press("CardBackButton");
    press("CardBack5");
    press("PreviewButton");
    const engine::Canvas& popups = *h.object("popUpCanvas").canvas();
    EXPECT_FALSE(h.active(panelName()));
    ASSERT_TRUE(h.active(c.preview));
    EXPECT_FLOAT_EQ(popups.matchWeight(), c.previewWeight);
    const int shown[] = {9, 10, 11, 12, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(h.object(std::string(c.preview) + "/Face" + std::to_string(i)).image()->picture(),
                  gm().cardsFace[2].card[shown[i]]);
    }
    EXPECT_EQ(h.object(std::string(c.preview) + "/CardBack").image()->picture(),
              gm().cardBack.cardBacks[5]);
    EXPECT_EQ(record().CardBackValue, 0) << "a preview applies nothing";

    ASSERT_TRUE(h.press(std::string(c.preview) + "/CancelButton"));
    h.advance(kClip);
    EXPECT_FALSE(h.active(c.preview));
    EXPECT_TRUE(h.active(panelName()));
    EXPECT_FLOAT_EQ(popups.matchWeight(), c.panelWeight);
    EXPECT_TRUE(marked("CardBack5")) << "the tab comes back with its pending choice marked";
    done();
    expectSkinned(2, 5, true);
}

// New Game (its handler: the preview covers the bar), or the back key, over the preview takes it away with the other panels: it must
// not stay over the popup and the new deal, taking the presses meant for the table.
TEST_P(ThemePreview, GoesWithTheOtherPanelsAndScriptsSeeIt) {
    const PreviewCase& c = GetParam();
    h.dealLayout(0);
    record().orientation = c.orientation;
    for (const char* way : {"NewGameButton", "back"}) {
        SCOPED_TRACE(way);
        open();
        press("PreviewButton");
        const nlohmann::json shown = h.dump()["activePanels"];
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.preview), shown.end());
        if (std::string(way) == "back") {
            h.app().engine().input.pressBack();
            h.advance(kClip);
            ASSERT_TRUE(h.press("QuitNoButton"));
        } else {
            EXPECT_FALSE(h.press(way)) << "the preview covers the bar";
            h.object(way).button()->click();
            h.advance(kClip);
            EXPECT_TRUE(h.active("NewGamePop"));
            ASSERT_TRUE(h.press("NewDealButton"));
        }
        h.advance(4);
        EXPECT_FALSE(h.active(c.preview));
        EXPECT_FLOAT_EQ(h.object("popUpCanvas").canvas()->matchWeight(), c.panelWeight);
        EXPECT_FALSE(gm().popUpsHandlerScript->panelOpen()) << "the bar's aids take presses";
    }
}

INSTANTIATE_TEST_SUITE_P(BothPanels, ThemePreview,
                         ::testing::Values(PreviewCase{0, "PreviewPanelLandscape", 1, 1},
                                           PreviewCase{1, "PreviewPanelPortrait", 0, 0.5f}));

TEST_F(ThemePanel, SetInThePreviewAppliesAtOnce) {
    h.dealLayout(0);
    open();
    press("CardBackButton");
    press("CardBack3");
    press("PreviewButton");
    ASSERT_TRUE(h.press("PreviewPanelLandscape/SetButton"));
    EXPECT_EQ(record().CardBackValue, 3);
    expectSkinned(0, 3, true);
    h.advance(kClip);
    EXPECT_TRUE(h.active("ThemesPanelLandscape"));
}

// The choices and the last tab reach the save file with the next save and come back with
// the resumed table, or on the deck of a game without one.
TEST_F(ThemePanel, TheChoiceAndTheLastTabSurviveARestart) {
    h.dealLayout(0);
    drawThree();
    open();
    press("CardFace1");
    press("CardBackButton");
    scrollTo("CardBackScrollRect", 0.5f);
    press("CardBack9");
    press("BackgroundButton");
    press("Background2");
    done();
    gm().savedata();  // as closing the settings panel does
    h.restart();
    h.waitForSplash();
    EXPECT_EQ(record().CardFrontValue, 1);
    EXPECT_EQ(record().CardBackValue, 9);
    EXPECT_EQ(record().BackgroundValue, 2);
    expectSkinned(1, 9, true);
    EXPECT_EQ(gm().BackgroundLandscape->image()->picture(),
              gm().backgrounds.BackgroundsLandscpe.at(2));
    open();
    EXPECT_TRUE(h.active(in("BackgroundPanel")));
    EXPECT_FALSE(h.active(in("CardsPanel")));
    EXPECT_TRUE(marked("Background2"));
}

TEST_F(ThemePanel, ARestartedGameWithoutADealShowsItsDeckUnderTheChosenBack) {
    emptyTable();
    open();
    press("CardBackButton");
    scrollTo("CardBackScrollRect", 0.5f);
    press("CardBack11");
    done();
    gm().savedata();
    h.restart();
    h.waitForSplash();
    expectSkinned(0, 11, false);
    open();
    EXPECT_TRUE(h.active(in("CardBackPanel")));
    EXPECT_TRUE(marked("CardBack11"));
}

}  // namespace
