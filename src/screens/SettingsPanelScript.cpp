/*
 * Wires the settings panel's buttons and carries out what they do. A switch press changes the
 * shared game record, or the deal picker or deal review, then redraws that switch's picture from
 * the new state. Navigation goes through the popup handler, which is also how the sub-panels'
 * close buttons lead back here. Start must run after the button fields and handler pointers are
 * wired, since the buttons are read there once. Each time the panel comes into view the pictures
 * are drawn again, because the record may have changed while it was hidden. Changes stay in memory
 * until the panel is closed, which saves them.
 */
#include "screens/SettingsPanelScript.h"

#include "controller/DealPicker.h"
#include "controller/DealReview.h"
#include "controller/LayoutModes.h"
#include "controller/PlayAids.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "screens/PanelObject.h"
#include "screens/PanelTriggers.h"
#include "screens/orientationDetector.h"
#include "screens/popUpsHandler.h"

namespace {

// A sub-panel's way back: whatever it did before, it now only does `handler`.
void takeOver(engine::SceneObject* button, std::function<void()> handler) {
    // A button this scene lacks is skipped, so callers can pass unwired fields. Clearing has to
    // come before adding, or the new handler would be dropped with the old ones.
    if (button == nullptr || button->button() == nullptr) return;
    button->button()->removeAllListeners();
    button->button()->addListener(std::move(handler));
}

void setButtonEnabled(engine::SceneObject* object, bool on) {
    if (object && object->button()) object->button()->setEnabled(on);
}

}  // namespace

// The watch keeps a lambda holding this object's address, which is why the class can't be copied.
// The lambda runs on a later frame, so the public pointers may still be null here.
SettingsPanelScript::SettingsPanelScript(engine::Engine& engine, engine::SceneObject& panel)
    : engine_(engine), panel_(panel), shown_(engine, panel, [this] { shown(); }) {}

void SettingsPanelScript::shown() {
    initialButtonSpriteSetup();
    // A panel hidden at once (the New Game button, the orientation switch) never reached
    // the end of its closing clip; while it opens, its background button and scrolling stay
    // off as after a full close.
    if (panel_.animator() && panel_.animator()->enabled) {
        // An enabled animator means the opening clip is still running. After a swap by turnGame
        // the animator has already been stopped, so this is skipped and the controls switched on
        // there stay on.
        setButtonEnabled(PanelButton, false);
        panel::setScroll(SettingsScrollRect, false);
    }
}

void SettingsPanelScript::Start() {
    buttonListners();
}

void SettingsPanelScript::buttonListners() {
    for (engine::SceneObject* close : {SettingsClose, SettingsDone, PanelButton})
        panel::onClick(close, [this] { deactiveSettingsPanel(); });
    panel::onClick(OrientationButton, [this] { orientationButtonFunction(); });
    panel::onClick(ThemesButton, [this] { themesButtonFunction(); });
    panel::onClick(AnimationButton, [this] { AnimationButtonFunction(); });
    panel::onClick(AutomaticHintButton, [this] { AutomaticHintButtonFunction(); });
    panel::onClick(LeftHandButton, [this] { leftHandButtonFunction(); });
    panel::onClick(MusicButton, [this] { musicButtonFunction(); });
    panel::onClick(SoundButton, [this] { SoundButtonFunction(); });
    panel::onClick(EndAnimation, [this] { EndAnimationButtonFunction(); });
    panel::onClick(WinnableDealsButton, [this] { winnableDealsButtonFunction(); });
    panel::onClick(WinningHintsButton, [this] { winningHintsButtonFunction(); });
    panel::onClick(StatisticsButton, [this] { statisticsButtonFuntion(); });
    panel::onClick(LayoutButton, [this] { layoutButtonFunction(); });
    panel::onClick(HowToPlay, [this] { howToPlayButtonFN(); });
    panel::onClick(LeaderBoardButton, [this] { leaderBoardShowButtonFunction(); });
    // The sub-panels' ways back belong to the settings panel that opens them. Both
    // instances wire them; each takes them over, so one press toggles once. The theme
    // panel's are taken over too: its own builder must not have them toggle twice.
    for (engine::SceneObject* back : {ThemePanelButton, ThemePanelClose})
        takeOver(back, [this] { themesButtonFunction(); });
    // These handlers call the same functions as the buttons that open the sub-panels, so the popup
    // handler alone decides which way a press goes.
    for (engine::SceneObject* back :
         {StatisticsCloseButton, StatisticsDoneButton, StatisticsPanelButton})
        takeOver(back, [this] { statisticsButtonFuntion(); });
    for (engine::SceneObject* back : {LayoutDoneButton, LayoutPanelButton, LayoutCloseButton})
        takeOver(back, [this] { layoutButtonFunction(); });
    for (engine::SceneObject* back : {HowToPlayPanelButton, HowToPlayClose})
        takeOver(back, [this] { howToPlayButtonFN(); });
}

// Too short a list leaves the old picture in place instead of reading past its end: with one
// picture, off uses entry 0, while on needs entry 1 and returns.
void SettingsPanelScript::show(engine::SceneObject* button,
                               const std::vector<engine::PicturePtr>& pictures, bool on) {
    const std::size_t entry = on ? 1 : 0;
    if (button == nullptr || pictures.size() <= entry || button->image() == nullptr) return;
    button->image()->setPicture(pictures[entry]);
}

// The orientation counts as portrait for any value but 0, while the integer switches count as on
// only at exactly 1, the same test their press handlers use. The last two switches read their
// state from the picker and the review, but even they are not drawn without a record.
void SettingsPanelScript::initialButtonSpriteSetup() {
    if (gameValues == nullptr) return;
    const GameValues& record = *gameValues;
    show(OrientationButton, OrientationSprites, record.orientation != 0);
    show(AutomaticHintButton, OnOffSprite, record.AutomaticHint == 1);
    show(AnimationButton, OnOffSprite, record.Animation == 1);
    show(LeftHandButton, OnOffSprite, record.LeftHandMode == 1);
    show(MusicButton, OnOffSprite, record.Music == 1);
    show(SoundButton, OnOffSprite, record.Sound == 1);
    show(EndAnimation, OnOffSprite, record.EndAnimation);
    if (dealPicker) show(WinnableDealsButton, OnOffSprite, dealPicker->winnableOnly());
    if (dealReview) show(WinningHintsButton, OnOffSprite, dealReview->winningHints());
}

void SettingsPanelScript::AddCloseButtonFunctionHowToPLayFtue() {
    takeOver(HowToPlayClose, [this] { howToPlayButtonFN(); });
}

void SettingsPanelScript::howToPlayButtonFN() {
    engine_.log.info("HOWTO");
    if (popUpHandlerScript) popUpHandlerScript->HowToPlayFN();
}

void SettingsPanelScript::SettingsPanelAnimatorDisable() {
    panel::stopAnimator(&panel_);
    setButtonEnabled(PanelButton, true);
    panel::setScroll(SettingsScrollRect, true);
}

// Reverses SettingsPanelAnimatorDisable: the controls go off before hiding, so the next opening
// starts with them off until its clip ends.
void SettingsPanelScript::SettingsPanelPopOffFromAnimator() {
    panel::setScroll(SettingsScrollRect, false);
    setButtonEnabled(PanelButton, false);
    panel::hide(&panel_);
}

void SettingsPanelScript::deactiveSettingsPanel() {
    // The record's orientation always names the instance that is shown; this panel's own
    // trigger closes it even if the two ever disagreed, so no close can leave it stuck.
    const PanelTriggers& own =
        portraitPanel ? triggers::kSettingsPortrait : triggers::kSettingsLandscape;
    // This only starts the closing; the panel is hidden by SettingsPanelPopOffFromAnimator when
    // the clip ends. The save below doesn't wait for that.
    panel::close(&panel_, own.close, own.open);
    if (gameManagerScript) gameManagerScript->savedata();
}

void SettingsPanelScript::orientationButtonFunction() {
    if (gameValues == nullptr || popUpHandlerScript == nullptr) return;
    // Asks for the opposite of the current state: orientation 0 passes true and turns to portrait,
    // anything else passes false. A refusal is ignored, as nothing has changed then.
    turnGame(*popUpHandlerScript, *gameValues, orientationScript, gameValues->orientation == 0);
}

bool SettingsPanelScript::turnGame(popUpsHandler& panels, GameValues& record,
                                   orientationDetector* orientation, bool portrait) {
    const bool toLandscape = !portrait;
    // Already turned the right way counts as success, even while a theme panel is up. For example,
    // orientation 1 with portrait true returns here without touching the scene.
    if ((record.orientation != 0) == portrait) return true;
    for (engine::SceneObject* waiting :
         {panels.ThemesPanelLandscape, panels.ThemesPanelPortrait, panels.PreviewPanelLandscape,
          panels.PreviewPanelPortrait}) {
        // Has to be checked before the record is written, so that a refusal leaves record and
        // panels agreeing.
        if (panel::isActive(waiting)) return false;
    }
    record.orientation = toLandscape ? 0 : 1;
    engine::SceneObject* leaving =
        toLandscape ? panels.SettingsPopPortrait : panels.SettingsPopLandscape;
    // With no settings panel up, only the record and the scene turn, and neither panel is shown.
    if (panel::isActive(leaving)) {
        engine::SceneObject* coming =
            toLandscape ? panels.SettingsPopLandscape : panels.SettingsPopPortrait;
        SettingsPanelScript* comingScript =
            toLandscape ? panels.settingsLandscapeScript : panels.settingsPortraitScript;
        // The two are swapped without animation; the hidden one animates when next opened.
        panel::hide(leaving);
        panel::armAnimator(leaving);
        if (coming) coming->setActive(true);
        // The incoming panel plays no opening clip, so the call that normally ends the clip is
        // made by hand; without it the background button and scrolling could stay off.
        if (comingScript) comingScript->SettingsPanelAnimatorDisable();
    }
    if (orientation) {
        toLandscape ? orientation->landscpeOperations() : orientation->portraitOperations();
    }
    return true;
}

void SettingsPanelScript::themesButtonFunction() {
    if (popUpHandlerScript) popUpHandlerScript->ThemeButton();
}

void SettingsPanelScript::statisticsButtonFuntion() {
    if (popUpHandlerScript) popUpHandlerScript->StatisticsButton();
}

void SettingsPanelScript::layoutButtonFunction() {
    if (popUpHandlerScript) popUpHandlerScript->LayoutButton();
}

void SettingsPanelScript::leaderBoardShowButtonFunction() {
    // Closing comes first so that the switches are saved before the leaderboard is asked for.
    deactiveSettingsPanel();
    if (gameManagerScript) gameManagerScript->ShowLeaderBoardFn();
}

void SettingsPanelScript::AnimationButtonFunction() {
    if (gameValues == nullptr) return;
    int& field = gameValues->Animation;
    // Any value other than 1 becomes 1, so an odd value such as 2, which is drawn as off, turns on
    // at the first press. The other integer switches flip the same way.
    field = field == 1 ? 0 : 1;
    show(AnimationButton, OnOffSprite, field == 1);
}

void SettingsPanelScript::AutomaticHintButtonFunction() {
    if (gameValues == nullptr) return;
    int& field = gameValues->AutomaticHint;
    field = field == 1 ? 0 : 1;
    show(AutomaticHintButton, OnOffSprite, field == 1);
    // The idle hint is one of the play aids; a controller without them has none to switch.
    PlayAids* aids = gameManagerScript ? gameManagerScript->playAids : nullptr;
    if (aids == nullptr) return;
    // Called for both directions of the switch, after the record already holds the new value.
    // Without play aids the record and the picture have still changed.
    gameManagerScript->EnableAutomaticHint();
    // Switched on, the idle time counts from this press.
    if (field == 1) aids->ResetAutomaticHint();
}

void SettingsPanelScript::leftHandButtonFunction() {
    if (gameValues == nullptr) return;
    int& field = gameValues->LeftHandMode;
    field = field == 1 ? 0 : 1;
    show(LeftHandButton, OnOffSprite, field == 1);
    // The record must be flipped first, since the mirroring reads the hand mode back from it.
    lefthandModeLayout();
}

void SettingsPanelScript::lefthandModeLayout() {
    if (gameManagerScript == nullptr || gameValues == nullptr) return;
    const int value = gameValues->LeftHandMode;
    // The generic lambda lets one call serve whichever mode type belongs to the record's layout,
    // so each of those types needs a LeftHandMode taking the value. The slots aren't needed here.
    LayoutModes::with(*gameManagerScript, gameValues->layout,
                      [value](auto& mode, const LayoutModes::Slots&) { mode.LeftHandMode(value); });
}

void SettingsPanelScript::musicButtonFunction() {
    if (gameValues == nullptr) return;
    int& field = gameValues->Music;
    field = field == 1 ? 0 : 1;
    show(MusicButton, OnOffSprite, field == 1);
    // Music starts or stops with the press; without play aids only the record and the picture
    // change.
    if (PlayAids* aids = gameManagerScript ? gameManagerScript->playAids : nullptr)
        field == 1 ? aids->playBGM() : aids->StopBGM();
}

void SettingsPanelScript::SoundButtonFunction() {
    if (gameValues == nullptr) return;
    int& field = gameValues->Sound;
    field = field == 1 ? 0 : 1;
    // Unlike music, nothing is started or stopped here; the press changes only the record and the
    // picture.
    show(SoundButton, OnOffSprite, field == 1);
}

void SettingsPanelScript::EndAnimationButtonFunction() {
    if (gameValues == nullptr) return;
    bool& field = gameValues->EndAnimation;
    field = !field;
    show(EndAnimation, OnOffSprite, field);
}

void SettingsPanelScript::winnableDealsButtonFunction() {
    if (dealPicker == nullptr) return;
    dealPicker->setWinnableOnly(!dealPicker->winnableOnly());
    // The picture is drawn from what the picker reports after the change, not from the value
    // requested, so the two can't disagree.
    show(WinnableDealsButton, OnOffSprite, dealPicker->winnableOnly());
}

void SettingsPanelScript::winningHintsButtonFunction() {
    if (dealReview == nullptr) return;
    dealReview->setWinningHints(!dealReview->winningHints());
    show(WinningHintsButton, OnOffSprite, dealReview->winningHints());
}
