/*
 * Works out a text raster's size and the x its lines align to from measurements the caller made,
 * keeping no state between calls.
 */
#include "frontend/core/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "frontend/core/DrawRules.h"

namespace frontend {

TextLayout TextLayout::of(double inkWidth, double ascent, double lineHeight, std::size_t lines,
                          float pixelSize, engine::TextAlign align, int maxSide) {
    TextLayout layout;
    layout.pad = draw::textPad(pixelSize);
    layout.ascent = ascent;
    layout.lineHeight = lineHeight;
    // Ink is rounded up before the margins go on, so no part of a pixel is lost: ink 100.2 with
    // pad 3 gives 101 + 6 = 107, or maxSide if that is less.
    layout.width = std::min(maxSide, static_cast<int>(std::ceil(inkWidth)) + 2 * layout.pad);
    layout.height =
        std::min(maxSide, static_cast<int>(std::ceil(lineHeight * static_cast<double>(lines))) +
                              2 * layout.pad);
    const float pad = static_cast<float>(layout.pad);
    // Taken from the capped width, so centred and right-aligned lines stay on the raster when
    // maxSide cut it.
    layout.x = align == engine::TextAlign::Left     ? pad
               : align == engine::TextAlign::Centre ? static_cast<float>(layout.width) / 2.0f
                                                    : static_cast<float>(layout.width) - pad;
    return layout;
}

}  // namespace frontend
