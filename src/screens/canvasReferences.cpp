/*
 * Finds the Canvas part behind a scene object and sets its input switch or match weight. The
 * canvas is looked up again on each call and no earlier value is kept, so the last call wins. The
 * play area's weight depends on layout and orientation, while the bottom bar and popups take the
 * weights the caller passes.
 */
#include "screens/canvasReferences.h"

#include "platform/SceneObject.h"

namespace {

// A canvas reference the scene left empty is skipped rather than crashing the switch;
// the remaining canvases still follow.
engine::Canvas* canvasOf(engine::SceneObject* object) {
    return object ? object->canvas() : nullptr;
}

void setInput(engine::SceneObject* object, bool on) {
    if (auto* canvas = canvasOf(object)) canvas->inputEnabled = on;
}

void setWeight(engine::SceneObject* object, float weight) {
    if (auto* canvas = canvasOf(object)) canvas->setMatchWeight(weight);
}

}  // namespace

float canvasReferences::playAreaWeight(int layout, int orientation) {
    // Only exactly 1 selects the layout's own weight: layout 1 gives 0.2 with orientation 1, but
    // 1.0 with orientation 0.
    return orientation == 1 ? returnCanvasValue(layout) : 1.0f;
}

void canvasReferences::DisableCanvas() {
    // The play area's input is left as it was, although EnableCanvas switches on all three.
    setInput(hudDownCanvasReference, false);
    setInput(topHudCanvasReference, false);
}

void canvasReferences::EnableCanvas() {
    setInput(gameplayCanvasReference, true);
    setInput(hudDownCanvasReference, true);
    setInput(topHudCanvasReference, true);
}

void canvasReferences::AdjustCanvasScaler(float hudValue, float popCanvasValue, int layout,
                                          int orientation) {
    setWeight(gameplayCanvasReference, playAreaWeight(layout, orientation));
    setWeight(hudDownCanvasReference, hudValue);
    setWeight(popUpCanvasReference, popCanvasValue);
}

void canvasReferences::canvasAdjust(int layout, int orientation) {
    // Bottom bar and popups keep the weights last given to AdjustCanvasScaler.
    setWeight(gameplayCanvasReference, playAreaWeight(layout, orientation));
}

float canvasReferences::returnCanvasValue(int layout) {
    // Tuned per layout so each table fills a tall screen without touching the bars.
    switch (layout) {
        case 0:
            return 0.12f;
        case 1:
            return 0.2f;
        case 2:
            return 0.19f;
        case 3:
            return 0.125f;
        case 4:
            return 0.19f;
        case 5:
            return 0.21f;
        default:
            return 0.1f;
    }
}
