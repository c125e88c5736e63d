/*
 * One set of steps serves all three tabs: parts() gathers a tab's button, page, marks, pending
 * value and record field, and openTab() and choose() work on that bundle. Showing the panel runs
 * OnEnable(), which clears the marks and opens the remembered tab. Choosing changes only the marks
 * and the pending value; Done copies pending values into the record through SetFN() and tells the
 * controller about what differs. Preview hands the pending values on and hides the panel, so
 * coming back passes through OnEnable() again.
 */
#include "screens/ThemePanelScript.h"

#include "controller/gameManagerScript.h"
#include "platform/SceneObject.h"
#include "records/GameValues.h"
#include "screens/PanelObject.h"
#include "screens/popUpsHandler.h"
#include "screens/previewPanel.h"

namespace {

void showMark(const std::vector<engine::SceneObject*>& marks, int index, bool on) {
    // An index without a mark is ignored, so a recorded value beyond the grid simply lights
    // nothing.
    if (index < 0 || index >= static_cast<int>(marks.size()) || marks[index] == nullptr) return;
    marks[index]->setActive(on);
}

void showPicture(engine::SceneObject* object, const engine::PicturePtr& picture) {
    if (object != nullptr && picture) object->addImage().setPicture(picture);
}

}  // namespace

// What one tab is made of: the same steps serve all three.
struct ThemePanelScript::TabParts {
    engine::SceneObject* button;
    const std::array<engine::PicturePtr, 2>& sprites;
    engine::SceneObject* page;
    const std::vector<engine::SceneObject*>& marks;
    // A reference to the component's own field, so assigning through even a const TabParts changes
    // the pending choice.
    int& pending;
    // A member pointer rather than a reference, so parts() can be built without touching the
    // record.
    int GameValues::*recorded;
};

// The callback captures this, so the component has to stay at its address.
ThemePanelScript::ThemePanelScript(engine::Engine& engine, engine::SceneObject& panel)
    : panel_(panel), shown_(engine, panel, [this] { OnEnable(); }) {}

ThemePanelScript::TabParts ThemePanelScript::parts(Tab tab) {
    switch (tab) {
        case Tab::CardBacks:
            return {CardBackButton,     CardBackButtonSprites, CardBackPanel,
                    cardBackSelections, tempCardBackValue,     &GameValues::CardBackValue};
        case Tab::Backgrounds:
            return {BackgroundButton,     BackgroundButtonSprites, BackgroundPanel,
                    backgroundSelections, tempBackgroundValues,    &GameValues::BackgroundValue};
        case Tab::CardFaces:
            // Leaves the switch for the return below, which also gives the function a value on
            // every path.
            break;
    }
    return {CardsButton,        CardButtonSprites, CardsPanel,
            cardFaceSelections, tempCardValue,     &GameValues::CardFrontValue};
}

void ThemePanelScript::inititialize() {
    isFromPreview = false;
    panel::onClick(CardsButton, [this] { openTab(Tab::CardFaces); });
    panel::onClick(CardBackButton, [this] { openTab(Tab::CardBacks); });
    panel::onClick(BackgroundButton, [this] { openTab(Tab::Backgrounds); });
    panel::onClick(PreviewButton, [this] { previewButtonFN(); });
    panel::onClick(DoneButton, [this] { doneButtonFN(); });
    // Dereferenced unchecked: gameValues must be set before this runs, which OnEnable() makes sure
    // of.
    const GameValues& record = *gameValues;
    tempCardValue = record.CardFrontValue;
    tempCardBackValue = record.CardBackValue;
    tempBackgroundValues = record.BackgroundValue;
}

void ThemePanelScript::OnEnable() {
    // Leaves before started_ is set, so a showing that comes too early does not use up the
    // one-time start.
    if (GameManager == nullptr || gameValues == nullptr) return;
    // The component starts when its panel is first shown, by which time the records
    // have been read.
    if (!started_) {
        started_ = true;
        inititialize();
    }
    // Clears the marks of all three grids but not the pending values; openTab() then lights one
    // mark in the tab it opens.
    for (const auto* marks : {&cardFaceSelections, &cardBackSelections, &backgroundSelections}) {
        for (engine::SceneObject* mark : *marks) {
            if (mark != nullptr) mark->setActive(false);
        }
    }
    switch (gameValues->themeValue) {
        case 1:
            openTab(Tab::CardBacks);
            break;
        case 2:
            openTab(Tab::Backgrounds);
            break;
        // Any value other than 1 or 2 opens the card faces, and openTab() then writes 0 back to
        // the record.
        default:
            openTab(Tab::CardFaces);
            break;
    }
}

void ThemePanelScript::openTab(Tab tab) {
    // Visits every tab, not just the old and new ones, so the result does not depend on which page
    // was active before.
    for (Tab each : {Tab::CardFaces, Tab::CardBacks, Tab::Backgrounds}) {
        const TabParts other = parts(each);
        const bool chosen = each == tab;
        if (other.button != nullptr) showPicture(other.button, other.sprites[chosen ? 1 : 0]);
        if (other.page != nullptr) other.page->setActive(chosen);
    }
    GameValues& record = *gameValues;
    // The tab is recorded at once, without waiting for Done.
    record.themeValue = static_cast<int>(tab);
    const TabParts shown = parts(tab);
    if (isFromPreview) {
        showMark(shown.marks, shown.pending, true);
        // The flag serves a single opening; the next tab press takes the other branch again.
        isFromPreview = false;
    } else {
        // Off before on: with pending 4 and recorded 2, mark 4 goes out and 2 lights up. When both
        // are 2, the reverse order would leave the mark dark.
        showMark(shown.marks, shown.pending, false);
        showMark(shown.marks, record.*shown.recorded, true);
        // Comes last because the old pending value is needed to find the mark to put out.
        shown.pending = record.*shown.recorded;
    }
}

void ThemePanelScript::choose(Tab tab, int value) {
    const TabParts chosen = parts(tab);
    // The old mark goes out first, so choosing the same value twice leaves it lit.
    showMark(chosen.marks, chosen.pending, false);
    showMark(chosen.marks, value, true);
    chosen.pending = value;
}

void ThemePanelScript::CardFrontSelector(int value) {
    choose(Tab::CardFaces, value);
}

void ThemePanelScript::CardBackSelector(int value) {
    choose(Tab::CardBacks, value);
}

void ThemePanelScript::BackgroundSelector(int value) {
    choose(Tab::Backgrounds, value);
}

void ThemePanelScript::previewButtonFN() {
    if (PreviewPanel != nullptr) PreviewPanel->setActive(true);
    if (previewPanelScript != nullptr) {
        // Passes the pending values, not the record's, so a choice can be previewed before it is
        // applied.
        previewPanelScript->EnablePreview(tempCardValue, tempCardBackValue, tempBackgroundValues,
                                          this);
    }
    // Hiding the panel makes its return a new showing. isFromPreview must be set before then, or
    // the opened tab falls back to the recorded value.
    panel_.setActive(false);
}

void ThemePanelScript::doneButtonFN() {
    // Applies the choices before the panel controller is told of the press.
    SetFN();
    if (popUpsHandlerScript != nullptr) popUpsHandlerScript->ThemeButton();
}

void ThemePanelScript::SetFN() {
    GameValues& record = *gameValues;
    // Backs and faces share one refresh: both values are stored before the single setUpCard()
    // call, and if neither differs the call is skipped.
    if (tempCardBackValue != record.CardBackValue || tempCardValue != record.CardFrontValue) {
        record.CardBackValue = tempCardBackValue;
        record.CardFrontValue = tempCardValue;
        GameManager->setUpCard();
    }
    if (tempBackgroundValues != record.BackgroundValue) {
        // Stored before setUpTheme(), so the record already holds the new background when the
        // controller runs.
        record.BackgroundValue = tempBackgroundValues;
        GameManager->setUpTheme();
    }
}

void ThemePanelScript::ThemePanelPopOffFromAnimator() {
    panel::hide(&panel_);
    // All three views are switched, whichever page is open, so changing tabs needs no scroll
    // handling of its own.
    for (engine::SceneObject* view :
         {CardFrontScrollRect, CardBackScrollRect, BackgroundScrollRect})
        panel::setScroll(view, false);
}

void ThemePanelScript::ThemePanelAnimatorDisable() {
    panel::stopAnimator(&panel_);
    for (engine::SceneObject* view :
         {CardFrontScrollRect, CardBackScrollRect, BackgroundScrollRect})
        panel::setScroll(view, true);
}
