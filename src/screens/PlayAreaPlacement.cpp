#include "screens/PlayAreaPlacement.h"

#include <algorithm>
#include <cmath>

#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "rules/LayoutCatalog.h"
#include "screens/LayoutNameManager.h"
#include "screens/canvasReferences.h"
#include "screens/downHudReference.h"
#include "screens/topHudReferences.h"

namespace {

using engine::Vec2;
using Bounds = layouts::LayoutGeometry::Bounds;

// Portrait: the felt kept free at each side of the widest row and between the cards and
// the bars, as a share of the screen's width.
constexpr float kMarginShare = 0.02f;
// The height the banner needs beside its picture's own: it pops in a little larger and
// drifts up as it fades.
constexpr float kBannerRoom = 1.3f;

engine::SceneObject* activeTopBar(const topHudReferences& top) {
    if (top.TopHudPortrait && top.TopHudPortrait->activeInHierarchy()) return top.TopHudPortrait;
    return top.TopHudLandscape;
}

// The height, in `canvas`'s units, of the top (+1) or bottom (-1) edge of `object`.
float edgeIn(const engine::SceneObject& canvas, const engine::SceneObject& object, float side) {
    const Vec2 world = object.localToWorld({0, side * object.size().y / 2});
    return canvas.worldToLocal(world).y;
}

// The tallest of the banner's name pictures, in canvas units.
float bannerHeight(const LayoutNameManager* banner) {
    float height = 0;
    if (!banner) return height;
    for (const engine::SceneObject* name : banner->Layouts) {
        if (name) height = std::max(height, name->size().y);
    }
    return height;
}

// Where the table's origin goes (the anchor's place and scale, before the table
// transform's own offset), the arrangement of its slots and the banner's centre.
struct Placement {
    Vec2 anchor;
    float scale = 1;
    layouts::Arrangement arrangement;
    Vec2 banner;
};

// Landscape: the layout's own slots centred between the bars, with as much felt above the
// cards as below them; the banner beside the stock row, mirrored from the stock and the
// open pile.
Placement landscape(const layouts::LayoutGeometry& geometry, bool leftHanded, Vec2 offset,
                    float barTop, float barBottom) {
    Placement p;
    const Bounds& b = geometry.bounds;
    p.anchor = {0, (barTop + barBottom - b.top - b.bottom) / 2 - offset.y};
    const layouts::LayoutGeometry::Slots slots = geometry.slotsFor(p.arrangement, leftHanded);
    float left = slots[layouts::kOpenPileSlot].x, right = left;
    for (int s = geometry.layoutCards; s < layouts::kSlotCount; ++s) {
        left = std::min(left, slots[s].x);
        right = std::max(right, slots[s].x);
    }
    const Vec2 banner{-(left + right) / 2, slots[layouts::kOpenPileSlot].y};
    p.banner = p.anchor + offset + banner;
    return p;
}

// Portrait: as large as the widest row allows (or the height, on a squarer screen), the
// layout just under the top bar, the stock row just above the bottom bar and the banner in
// the middle of the felt between them.
Placement portrait(const layouts::LayoutGeometry& geometry, Vec2 offset, float width,
                   float barTop, float barBottom, float banner) {
    Placement p;
    const Bounds& figure = geometry.portraitFigureBounds;
    const Bounds& piles = geometry.portraitPileBounds;
    const float margin = kMarginShare * width;
    const float half = std::max({-figure.left, figure.right, -piles.left, piles.right});
    const float byWidth = (width - 2 * margin) / (2 * half);
    const float cardsHeight = (figure.top - figure.bottom) + (piles.top - piles.bottom);
    const float room = barTop - barBottom - 2 * margin - kBannerRoom * banner - 2 * margin;
    p.scale = std::max(0.01f, std::min(byWidth, room / cardsHeight));
    // The figure's top edge (table height 0) just under the top bar.
    p.anchor = {0, barTop - margin - p.scale * offset.y};
    // The stock row's lowest edge just above the bottom bar.
    const float pileY = (barBottom + margin - p.anchor.y) / p.scale - offset.y - piles.bottom;
    p.arrangement = {true, pileY};
    const float layoutBottom = p.anchor.y + p.scale * (offset.y + figure.bottom);
    const float pilesTop = p.anchor.y + p.scale * (offset.y + pileY + piles.top);
    p.banner = {0, (layoutBottom + pilesTop) / 2};
    return p;
}

void setPlace(engine::SceneObject& object, Vec2 position, float scale) {
    // An unchanged place set again would still count as a change (idle redraws).
    if (object.localPosition() != position) object.setLocalPosition(position);
    if (object.localScale() != Vec2{scale, scale}) object.setLocalScale({scale, scale});
}

}  // namespace

PlayAreaPlacement::BarEdges PlayAreaPlacement::barEdges(const engine::SceneObject& canvas,
                                                       const topHudReferences* topBar,
                                                       const downHudReference* bottomBar) {
    const float half = canvas.size().y / 2;
    BarEdges edges{half, -half};
    if (topBar) {
        if (engine::SceneObject* bar = activeTopBar(*topBar)) edges.top = edgeIn(canvas, *bar, -1);
    }
    if (bottomBar && bottomBar->bar().parent())
        edges.bottom = edgeIn(canvas, *bottomBar->bar().parent(), 1);
    return edges;
}

void PlayAreaPlacement::place(const Parts& parts) {
    engine::SceneObject* table = parts.table;
    if (!table || !table->parent() || !parts.canvases || !parts.record) return;
    engine::SceneObject* play = parts.canvases->gameplayCanvasReference;
    const layouts::LayoutData* layout = layouts::layoutByNumber(parts.record->layout);
    if (!play || !layout) return;
    const auto [barTop, barBottom] = barEdges(*play, parts.topBar, parts.bottomBar);

    const Vec2 offset = table->localPosition();
    const Placement p =
        parts.record->orientation == 1
            ? portrait(layout->geometry, offset, play->size().x, barTop, barBottom,
                       bannerHeight(parts.banner))
            : landscape(layout->geometry, parts.record->LeftHandMode == 1, offset, barTop,
                        barBottom);
    setPlace(*table->parent(), p.anchor, p.scale);
    if (parts.game) parts.game->arrangeTable(p.arrangement);
    if (parts.banner) {
        engine::SceneObject& banner = parts.banner->banner();
        if (engine::SceneObject* bannerAnchor = banner.parent(); bannerAnchor && bannerAnchor != play)
            setPlace(*bannerAnchor, p.banner - banner.localPosition(), 1);
    }
}

void PlayAreaPlacement::start(engine::Engine& engine, const Parts& parts) {
    place(parts);
    if (parts.table) engine.scheduler.addUpdate(parts.table, [&parts] { place(parts); });
}
