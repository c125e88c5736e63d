#pragma once
// What the screen-fitting tests ask of the dump's screen rectangles (pixels, origin at the
// bottom-left corner), to the pixel's rounding.

#include <sstream>
#include <string>

#include "frontend/headless/ScreenRects.h"

namespace screen_checks {

using headless::ScreenRect;

inline constexpr float kSlack = 0.5f;  // pixels of rounding

inline std::string describe(const ScreenRect& r) {
    std::ostringstream out;
    out << r.name << " [" << r.left << ", " << r.bottom << ", " << r.right << ", " << r.top << "]";
    return out.str();
}

inline float width(const ScreenRect& r) {
    return r.right - r.left;
}
inline float height(const ScreenRect& r) {
    return r.top - r.bottom;
}

/// Whether the two share more than a rounding's sliver.
inline bool overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.right - kSlack && b.left < a.right - kSlack && a.bottom < b.top - kSlack &&
           b.bottom < a.top - kSlack;
}

inline bool inside(const ScreenRect& r, const ScreenRect& area) {
    return r.left >= area.left - kSlack && r.right <= area.right + kSlack &&
           r.bottom >= area.bottom - kSlack && r.top <= area.top + kSlack;
}

}  // namespace screen_checks
