#include "screens/PlayAreaPlacement.h"

#include "platform/Engine.h"
#include "records/GameValues.h"
#include "rules/LayoutCatalog.h"
#include "screens/LayoutNameManager.h"
#include "screens/canvasReferences.h"
#include "screens/downHudReference.h"
#include "screens/topHudReferences.h"

namespace {

engine::SceneObject* activeTopBar(const topHudReferences& top) {
    if (top.TopHudPortrait && top.TopHudPortrait->activeInHierarchy()) return top.TopHudPortrait;
    return top.TopHudLandscape;
}

// The height, in `canvas`'s units, of the top (+1) or bottom (-1) edge of `object`.
float edgeIn(const engine::SceneObject& canvas, const engine::SceneObject& object, float side) {
    const engine::Vec2 world = object.localToWorld({0, side * object.size().y / 2});
    return canvas.worldToLocal(world).y;
}

}  // namespace

float PlayAreaPlacement::anchorY(float bottom, float top, float offsetY, float barTop,
                                 float barBottom) {
    // Centred between the bars: as much felt above the cards as below them.
    return (barTop + barBottom - top - bottom) / 2 - offsetY;
}

void PlayAreaPlacement::place(const Parts& parts) {
    engine::SceneObject* table = parts.table;
    if (!table || !table->parent() || !parts.canvases || !parts.record) return;
    engine::SceneObject* anchor = table->parent();
    engine::SceneObject* play = parts.canvases->gameplayCanvasReference;
    const layouts::LayoutData* layout = layouts::layoutByNumber(parts.record->layout);
    if (!play || !layout) return;
    const layouts::LayoutGeometry::Bounds& bounds = layout->geometry.bounds;
    const float half = play->size().y / 2;
    float barTop = half, barBottom = -half;
    if (parts.topBar) {
        if (engine::SceneObject* bar = activeTopBar(*parts.topBar))
            barTop = edgeIn(*play, *bar, -1);
    }
    // The bar's resting place: a bar slid away still comes back.
    if (parts.bottomBar && parts.bottomBar->bar().parent())
        barBottom = edgeIn(*play, *parts.bottomBar->bar().parent(), 1);
    const float y = anchorY(bounds.bottom, bounds.top, table->localPosition().y, barTop, barBottom);
    // An unchanged position set again would still count as a change (idle redraws).
    if (anchor->localPosition().y != y) anchor->setLocalPosition({0, y});
}

void PlayAreaPlacement::start(engine::Engine& engine, const Parts& parts) {
    // The layout-name banner shows over the table, wherever the table is placed.
    if (parts.banner && parts.table && parts.table->parent())
        parts.banner->banner().setParent(parts.table->parent(), false);
    place(parts);
    if (parts.table) engine.scheduler.addUpdate(parts.table, [&parts] { place(parts); });
}
