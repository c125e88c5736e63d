/*
 * Fills a mock table with the pending theme choices and fits the canvas to it, then undoes that
 * fit on the way out. EnablePreview stores the theme panel pointer that the button handlers and
 * dismiss rely on, so until it has run they change nothing. It does not activate the preview panel
 * itself. Both buttons end in disablePreviewFN, which goes through dismiss before reactivating the
 * theme panel.
 */
#include "screens/previewPanel.h"

#include "controller/BackGrounds.h"
#include "controller/CardBacks.h"
#include "controller/CardFaces.h"
#include "platform/SceneObject.h"
#include "records/GameValues.h"
#include "screens/PanelObject.h"
#include "screens/ThemePanelScript.h"
#include "screens/canvasReferences.h"

namespace {

// The straight the mock table shows: ten, jack, queen, king and ace of the first suit.
constexpr std::array<int, 5> kShownValues{9, 10, 11, 12, 0};

template <class Pictures>
void show(engine::SceneObject* object, const Pictures& pictures, int index) {
    // An index outside the list leaves the object's current picture in place.
    if (object == nullptr || index < 0 || index >= static_cast<int>(pictures.size())) return;
    object->addImage().setPicture(pictures[static_cast<std::size_t>(index)]);
}

}  // namespace

void previewPanel::Start() {
    panel::onClick(SetButton, [this] {
        // SetFN runs while the preview is still up; closing comes after.
        if (themePanelScript != nullptr) themePanelScript->SetFN();
        disablePreviewFN();
    });
    panel::onClick(CancelButton, [this] { disablePreviewFN(); });
}

void previewPanel::EnablePreview(int cFValue, int cBValue, int bGValue,
                                 ThemePanelScript* scriptRef) {
    themePanelScript = scriptRef;
    if (faceSets && cFValue >= 0 && cFValue < static_cast<int>(faceSets->size())) {
        for (std::size_t i = 0; i < FrontFacingCards.size(); ++i)
            show(FrontFacingCards[i], (*faceSets)[cFValue].card, kShownValues[i]);
    }
    if (backPictures) show(cardBack, backPictures->cardBacks, cBValue);
    // Without a record the preview falls back to landscape and the canvas is not refitted.
    const bool portrait = record && record->orientation != 0;
    if (canvasReferenceScript && record) {
        if (portrait) {
            canvasReferenceScript->AdjustCanvasScaler(0.5f, 0, record->layout, record->orientation);
        } else {
            canvasReferenceScript->AdjustCanvasScaler(1, 1, record->layout, 0);
        }
    }
    engine::SceneObject* shown = portrait ? PortraitBG : LandscapeBG;
    engine::SceneObject* other = portrait ? LandscapeBG : PortraitBG;
    if (backgroundPictures) {
        show(shown,
             portrait ? backgroundPictures->BackgoundsProtrait
                      : backgroundPictures->BackgroundsLandscpe,
             bGValue);
    }
    if (shown != nullptr) shown->setActive(true);
    if (other != nullptr) other->setActive(false);
}

void previewPanel::dismiss() {
    if (themePanelScript == nullptr || !panel::isActive(themePanelScript->PreviewPanel)) return;
    if (canvasReferenceScript && record) {
        // Portrait goes from the preview's 0.5 and 0 to 0.5 and 0.5; landscape uses 1 and 1 both
        // times.
        const float weight = record->orientation != 0 ? 0.5f : 1.0f;
        canvasReferenceScript->AdjustCanvasScaler(weight, weight, record->layout,
                                                  record->orientation);
    }
    panel::hide(themePanelScript->PreviewPanel);
}

void previewPanel::disablePreviewFN() {
    if (themePanelScript == nullptr) return;
    dismiss();
    // Set before activation, so whatever runs on activation already sees the flag.
    themePanelScript->isFromPreview = true;
    themePanelScript->panel().setActive(true);
}
