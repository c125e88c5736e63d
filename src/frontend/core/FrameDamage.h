#pragma once
// What a back end that keeps its last frame on screen (a CPU drawing into memory that
// persists) has to paint again: the pixels of every item that changed, came or went since the
// frame it painted last. Items are told apart by what they paint (raster, tint, placement,
// clip); a run of items the same in both frames, in the same order, paints the same pixels,
// so only the others' boxes, old and new, are damaged.

#include <cstdint>
#include <vector>

#include "frontend/core/DrawList.h"

namespace frontend {

/// A box of whole screen pixels [x0, x1) x [y0, y1), from the top-left corner.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    /// The smallest box holding both.
    PixelRect joined(const PixelRect& other) const;
    PixelRect cut(const PixelRect& other) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class FrameDamage {
  public:
    /// The pixels to paint again for `list`, with `rasterisations` rasters made so far (a
    /// raster made anew may take an old one's handle), and notes `list` as painted. The whole
    /// screen after forget() or a change of the screen's size; empty when nothing changed.
    PixelRect update(const DrawList& list, std::uint64_t rasterisations);
    /// The next update damages the whole screen (what was painted is gone: a window exposed).
    void forget() { valid_ = false; }
    /// The next update damages `box` too (painted with a stand-in this time).
    void paintAgain(const PixelRect& box) { again_ = again_.joined(box); }

    /// The pixels `item` may touch: its sprites' boxes (a pixel more for filtering), cut to
    /// its clip and the screen.
    static PixelRect boxOf(const DrawList& list, const DrawItem& item);

  private:
    struct Mark {
        std::uint64_t what;  ///< a hash of what the item paints
        PixelRect box;
    };
    static std::uint64_t hashOf(const DrawList& list, const DrawItem& item);

    std::vector<Mark> last_;
    int width_ = 0, height_ = 0;
    PixelRect again_;
    std::uint64_t rasterisations_ = 0;
    bool valid_ = false;
};

}  // namespace frontend
