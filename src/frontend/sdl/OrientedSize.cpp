#include "frontend/sdl/OrientedSize.h"

#include <algorithm>
#include <cmath>

namespace sdl {

PixelSize orientedSize(bool portrait, PixelSize current, PixelSize usable) {
    const bool isPortrait = current.height > current.width;
    const bool isLandscape = current.width > current.height;
    if ((portrait && isPortrait) || (!portrait && isLandscape)) return current;

    // The long side runs along the height in portrait and along the width in landscape;
    // both sides must fit the display, whichever limits first.
    constexpr double kLong = 16, kShort = 9;
    double longSide = std::max(current.width, current.height);
    const double longRoom = portrait ? usable.height : usable.width;
    const double shortRoom = portrait ? usable.width : usable.height;
    if (longRoom > 0) longSide = std::min(longSide, longRoom);
    if (shortRoom > 0) longSide = std::min(longSide, shortRoom * kLong / kShort);
    const int longPx = std::max(1, static_cast<int>(std::lround(longSide)));
    const int shortPx = std::max(1, static_cast<int>(std::lround(longSide * kShort / kLong)));
    return portrait ? PixelSize{shortPx, longPx} : PixelSize{longPx, shortPx};
}

}  // namespace sdl
