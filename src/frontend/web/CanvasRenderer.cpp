#include "frontend/web/CanvasRenderer.h"

#include <algorithm>

#include "frontend/web/Js.h"

namespace web {

void CanvasRenderer::draw(const engine::Scene& scene) {
    // The page draws what an opaque picture over the whole screen hides too: it rasterises
    // the table under the splash in the first frame rather than in idle moments.
    const frontend::DrawList& list = walk_.walk(scene, frontend::SceneWalk::Covered::Painted);
    // The canvas keeps its pixels: only those of what changed are painted again.
    const frontend::PixelRect damage = damage_.update(list, walk_.rasterisations());
    if (damage.empty()) return walk_.endFrame();
    tp_frame_begin(damage.x0, damage.y0, damage.x1 - damage.x0, damage.y1 - damage.y0);
    for (const frontend::DrawItem& item : list.items) {
        if (frontend::FrameDamage::boxOf(list, item).cut(damage).empty()) continue;
        clipTo(item.clip);
        // Row 0 of a raster is its top, which is local max y: the canvas draws in a space
        // with y turned down.
        const engine::Affine2& t = list.placements[item.placement].toPixels;
        bool standIn = false;
        for (const frontend::Sprite& s : list.spritesOf(item)) {
            const float w = s.max.x - s.min.x, h = s.max.y - s.min.y;
            const engine::Color c = s.tint;
            if (item.raster) {
                // What stood in for a raster's copy is painted again once the copy is made.
                standIn |= tp_draw_raster(static_cast<int>(item.raster->handle), t.a, t.b, -t.c,
                                          -t.d, t.tx, t.ty, s.min.x, -s.max.y, w, h, c.a,
                                          std::max({c.r, c.g, c.b}));
            } else {
                tp_fill_quad(t.a, t.b, -t.c, -t.d, t.tx, t.ty, s.min.x, -s.max.y, w, h, c.r, c.g,
                             c.b, c.a);
            }
        }
        if (standIn) damage_.paintAgain(frontend::FrameDamage::boxOf(list, item));
    }
    if (clip_) tp_clip_none();
    clip_.reset();
    walk_.endFrame();
}

void CanvasRenderer::clipTo(const std::optional<frontend::PixelBox>& clip) {
    if (clip == clip_) return;
    clip_ = clip;
    if (!clip) {
        tp_clip_none();
        return;
    }
    tp_clip_rect(clip->x0, clip->y0, std::max(0.0f, clip->x1 - clip->x0),
                 std::max(0.0f, clip->y1 - clip->y0));
}

}  // namespace web
