#pragma once
// Small colour helpers shared by every drawing in the art layer.

#include <cstdint>

#include "platform/Painter.h"

namespace art {

struct ColorMath {
    /// The colour of a 0xRRGGBB literal, fully opaque unless `alpha` says otherwise.
    static engine::Color hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }
    /// Linear blend: t = 0 gives `a`, t = 1 gives `b` (alpha blends too).
    static engine::Color mix(engine::Color a, engine::Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    /// `c` with its alpha replaced.
    static engine::Color withAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
    /// `c` lightened towards white by t (0..1).
    static engine::Color lighter(engine::Color c, float t) { return mix(c, {1, 1, 1, c.a}, t); }
    /// `c` darkened towards black by t (0..1).
    static engine::Color darker(engine::Color c, float t) { return mix(c, {0, 0, 0, c.a}, t); }
};

}  // namespace art
