#pragma once
// Where a text's lines go on its raster: the box of the lines (as wide as the widest line's
// ink, a line height a line) with textPad pixels of margin on every side, each line against
// the side its alignment names or centred, baselines a line height apart. Each back end
// measures the lines with its own fonts and draws them by this, so the scene walk can place
// the box in the text's rectangle from the raster's size alone.

#include <cstddef>

#include "platform/Painter.h"

namespace frontend {

struct TextLayout {
    int width = 0, height = 0;  ///< the raster, pixels
    int pad = 0;                ///< the margin round the box of the lines, pixels
    float x = 0;                ///< where each line's ink is aligned (see Painter::text)
    double ascent = 0, lineHeight = 0;

    /// The layout of `lines` lines whose widest ink is `inkWidth` pixels, in a font of that
    /// `ascent` and `lineHeight` at `pixelSize`, on a raster of at most `maxSide` a side.
    static TextLayout of(double inkWidth, double ascent, double lineHeight, std::size_t lines,
                         float pixelSize, engine::TextAlign align, int maxSide);
    /// The baseline of line `line` (from 0), pixels from the raster's top.
    float baseline(std::size_t line) const {
        return static_cast<float>(pad) +
               static_cast<float>(ascent + lineHeight * static_cast<double>(line));
    }
};

}  // namespace frontend
