#pragma once
// The repeating patterns printed on card backs. Each paints over the whole of
// `area` (the caller clips to the back's panel) in the given colours.

#include "art/Box.h"
#include "platform/Painter.h"

namespace art {

struct BackInks {
    engine::Color base;    ///< ground colour, centre of the panel
    engine::Color deep;    ///< ground colour at the panel's rim
    engine::Color line;    ///< the pattern's lines and shapes
    engine::Color accent;  ///< highlights: medallions, gold, confetti
};

class BackPatterns {
  public:
    using Pattern = void (*)(engine::Painter&, Box area, const BackInks& inks);

    static void lattice(engine::Painter& p, Box area, const BackInks& inks);
    static void argyle(engine::Painter& p, Box area, const BackInks& inks);
    static void dots(engine::Painter& p, Box area, const BackInks& inks);
    static void waves(engine::Painter& p, Box area, const BackInks& inks);
    static void chevrons(engine::Painter& p, Box area, const BackInks& inks);
    static void sunburst(engine::Painter& p, Box area, const BackInks& inks);
    static void honeycomb(engine::Painter& p, Box area, const BackInks& inks);
    static void tartan(engine::Painter& p, Box area, const BackInks& inks);
    static void starfield(engine::Painter& p, Box area, const BackInks& inks);
    static void scales(engine::Painter& p, Box area, const BackInks& inks);
    static void frames(engine::Painter& p, Box area, const BackInks& inks);
    static void rings(engine::Painter& p, Box area, const BackInks& inks);
    static void fans(engine::Painter& p, Box area, const BackInks& inks);
    static void confetti(engine::Painter& p, Box area, const BackInks& inks);
    static void fireworks(engine::Painter& p, Box area, const BackInks& inks);
    static void ribbonStar(engine::Painter& p, Box area, const BackInks& inks);

    /// Adds a five-pointed star outline centred on `c` (outer radius `r`) to the path.
    static void addStar(engine::Painter& p, engine::Point c, float r, float rotationDegrees = 0);
};

}  // namespace art
