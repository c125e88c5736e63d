#pragma once
// Raster sizes come in classes a half octave apart, and a raster serves a range of on-screen
// sizes around it, so a picture that grows or shrinks a little (a scale tween, a card flip,
// a small resize) keeps its texture; only a real change of size makes a new one.

#include <algorithm>
#include <array>
#include <cmath>

namespace frontend {

class RasterScale {
  public:
    /// Most a raster is drawn magnified (beyond that it looks soft).
    static constexpr float kMaxMagnification = 1.15f;
    /// Most a raster is drawn shrunk (beyond that linear filtering starts to shimmer).
    static constexpr float kMaxReduction = 2.0f;

    /// The class to rasterise at for a wanted scale (pixels per picture unit): the lowest
    /// class at or above it. Wanted scales outside [1/64, 64] count as the nearer end.
    static int idealClass(float wanted) {
        const float clamped = std::clamp(wanted, 1.0f / 64, 64.0f);
        // Forgive the float error of a wanted scale that is exactly a class.
        return static_cast<int>(std::ceil(std::log2(clamped) * 2 - 1e-3f));
    }
    /// The highest class at or below a scale (same clamping as idealClass).
    static int floorClass(float scale) {
        const float clamped = std::clamp(scale, 1.0f / 64, 64.0f);
        return static_cast<int>(std::floor(std::log2(clamped) * 2 + 1e-3f));
    }
    /// The scale of a class.
    static float scaleOf(int cls) { return std::exp2(static_cast<float>(cls) / 2); }

    /// The classes whose rasters may be drawn for a wanted scale, best first: the ideal one,
    /// the one above it, and the one below it when it magnifies little enough. `count` of the
    /// entries are filled.
    struct Choices {
        std::array<int, 3> classes{};
        int count = 0;
    };
    static Choices acceptable(float wanted) {
        const float clamped = std::clamp(wanted, 1.0f / 64, 64.0f);
        const int ideal = idealClass(clamped);
        Choices choices{{ideal, ideal + 1, ideal - 1}, 2};
        if (scaleOf(ideal + 1) > clamped * kMaxReduction) choices.count = 1;
        if (scaleOf(ideal - 1) * kMaxMagnification >= clamped) {
            choices.classes[static_cast<std::size_t>(choices.count++)] = ideal - 1;
        }
        return choices;
    }
};

}  // namespace frontend
