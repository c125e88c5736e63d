#include "screens/canvasReferences.h"

#include "platform/SceneObject.h"
#include "rules/LayoutCatalog.h"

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
    // Below every layout's own weight: the play area shows at least as much as for any.
    constexpr float kNoLayout = 0.1f;
    const layouts::LayoutData* data = layouts::layoutByNumber(layout);
    return data ? data->portraitWeight : kNoLayout;
}
