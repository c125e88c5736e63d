/*
 * Paints pictures and texts into offscreen canvases and hands each back as the page's raster id
 * with its pixel size. Both ways settle the size first, begin the raster, paint through a
 * CanvasPainter, which draws on whichever raster is begun, and end it before returning. The raster
 * then stays until its handle comes back to release.
 */
#include "frontend/web/CanvasRasteriser.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/core/DrawRules.h"
#include "frontend/core/TextLayout.h"
#include "frontend/web/CanvasPainter.h"
#include "frontend/web/Js.h"

namespace web {

frontend::Raster CanvasRasteriser::picture(const engine::Picture& picture, float scale) {
    const float longest = std::max(picture.width, picture.height) * scale;
    // Shrinks both sides alike until the longer one fits: 2000 x 1000 at scale 4 would be 8000
    // wide, so the scale becomes 2.048 and the raster 4096 x 2048.
    if (longest > kMaxSide) scale *= kMaxSide / longest;
    const int w = std::clamp(static_cast<int>(std::ceil(picture.width * scale)), 1, kMaxSide);
    const int h = std::clamp(static_cast<int>(std::ceil(picture.height * scale)), 1, kMaxSide);
    // With no draw function nothing covers the raster, so it keeps its alpha channel even when the
    // picture is marked opaque.
    const int id = tp_raster_begin(w, h, picture.opaque && picture.draw ? 1 : 0);
    if (picture.draw) {
        CanvasPainter painter;
        // Stretch exactly onto the whole raster, as the picture will be onto its rectangle.
        painter.scale(w / picture.width, h / picture.height);
        picture.draw(painter);
    }
    tp_raster_end();
    return {static_cast<std::uintptr_t>(id), w, h};
}

frontend::Raster CanvasRasteriser::text(const engine::Text& text, float pixelSize) {
    // Negated so that a NaN size is refused too.
    if (!(pixelSize >= 1)) return {};
    const std::vector<std::string> lines = frontend::draw::splitLines(text.text());
    float metrics[3] = {0, 0, 0};
    float inkWidth = 0;
    for (const std::string& line : lines) {
        tp_text_metrics(line.c_str(), pixelSize, text.bold() ? 1 : 0, metrics);
        inkWidth = std::max(inkWidth, metrics[0]);
    }
    const frontend::TextLayout layout = frontend::TextLayout::of(
        inkWidth, metrics[1], metrics[2], lines.size(), pixelSize, text.alignment(), kMaxSide);
    const int id = tp_raster_begin(layout.width, layout.height, 0);
    CanvasPainter painter;
    const engine::Color color = text.color();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Alpha stays 1 here because CanvasRenderer passes the fading separately when it draws the
        // raster.
        painter.text(lines[i], {layout.x, layout.baseline(i)}, pixelSize,
                     engine::Paint::solid({color.r, color.g, color.b, 1}), text.alignment(),
                     text.bold());
    }
    tp_raster_end();
    return {static_cast<std::uintptr_t>(id), layout.width, layout.height};
}

void CanvasRasteriser::release(const frontend::Raster& raster) {
    tp_raster_free(static_cast<int>(raster.handle));
}

}  // namespace web
