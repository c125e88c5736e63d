/*
 * Builds each card-back pattern from paths laid out in loops over the given area and painted in
 * the back's inks. No pattern lays a full ground first, so the caller has to paint one, and many
 * loops run past the edges and count on the caller's clip to trim them. Shapes that share a paint
 * are usually gathered into one path and painted together; the code adds an outline again whenever
 * it is to be both filled and stroked. Later paint covers earlier paint, so medallions, suits and
 * large stars come last. The scattered patterns draw their positions from a locally seeded
 * `Scatter`.
 */
#include "art/BackPatterns.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art/ColorMath.h"
#include "art/SuitSymbol.h"

namespace art {

namespace {

using engine::Paint;
using engine::Point;

// A tiny fixed-seed generator: scattered details land in the same place on every
// run and every device, so a back always looks the same.
struct Scatter {
    // The whole sequence follows from this seed. Every draw advances it, so adding or removing one
    // moves all the details placed after it.
    std::uint32_t state;
    float next() {
        // Unsigned arithmetic wraps at 2^32, which the generator relies on. The top 24 bits are
        // kept because a float holds them exactly, and dividing by 2^24 gives a value from 0 to
        // just under 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    // Maps a draw onto the range from `a` towards `b`: a draw of 0.5 between 3 and 6 gives 4.5.
    float between(float a, float b) { return a + (b - a) * next(); }
};

Point centreOf(Box a) {
    return a.at(0.5f, 0.5f);
}

Paint solid(engine::Color c, float alpha) {
    return Paint::solid(ColorMath::withAlpha(c, alpha));
}

// A shaded disc with two rims and the four suits at top, right, bottom and left. Sizes scale with
// `radius`, so at 24 the suits sit 10.08 from the centre; only the inner rim's inset of 3.5 and
// the line widths are fixed.
void medallion(engine::Painter& p, Box a, const BackInks& inks, float radius) {
    const Point c = centreOf(a);
    p.circle(c, radius);
    p.fill(Paint::radial(c, radius, {{0.0f, inks.base}, {1.0f, inks.deep}}));
    p.circle(c, radius);
    p.stroke(Paint::solid(inks.accent), 1.8f);
    p.circle(c, radius - 3.5f);
    p.stroke(solid(inks.accent, 0.6f), 0.8f);
    const float d = radius * 0.42f;
    const std::array<Point, 4> spots{
        {{c.x, c.y - d}, {c.x + d, c.y}, {c.x, c.y + d}, {c.x - d, c.y}}};
    for (int suit = 0; suit < 4; ++suit) {
        SuitSymbol::draw(p, suit, spots[static_cast<std::size_t>(suit)], radius * 0.42f,
                         Paint::solid(inks.accent));
    }
}

// Cuts the circle into `count` equal slices and fills every second one, so `count` should be even
// or two filled slices meet at the seam. With 36 there are 18 wedges of 10 degrees with equal
// gaps. `turn` is a fraction of a full turn: 0.01 is 3.6 degrees.
void rays(engine::Painter& p, Point c, int count, float length, Paint paint, float turn = 0) {
    for (int i = 0; i < count; i += 2) {
        const float a0 = (static_cast<float>(i) / count + turn) * 2 * std::numbers::pi_v<float>;
        const float a1 = (static_cast<float>(i + 1) / count + turn) * 2 * std::numbers::pi_v<float>;
        p.moveTo(c);
        p.lineTo({c.x + std::cos(a0) * length, c.y + std::sin(a0) * length});
        p.lineTo({c.x + std::cos(a1) * length, c.y + std::sin(a1) * length});
        p.closePath();
    }
    p.fill(paint);
}

}  // namespace

// Only extends the current path; the caller fills or strokes it, which lets many stars share one
// paint.
void BackPatterns::addStar(engine::Painter& p, Point c, float r, float rotationDegrees) {
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the tips and the notches: for r = 26
        // the notches lie at 10.92. The -90 puts the first tip straight up, as y grows downwards.
        const float radius = i % 2 == 0 ? r : r * 0.42f;
        const float a = (rotationDegrees - 90 + 36.0f * static_cast<float>(i)) *
                        std::numbers::pi_v<float> / 180;
        const Point q{c.x + std::cos(a) * radius, c.y + std::sin(a) * radius};
        if (i == 0) {
            p.moveTo(q);
        } else {
            p.lineTo(q);
        }
    }
    p.closePath();
}

void BackPatterns::lattice(engine::Painter& p, Box a, const BackInks& inks) {
    const float step = 12;
    // Each line shifts sideways by the area's height on its way down, which makes it run at 45
    // degrees. Starting at -a.h lets lines that begin left of the area still cross its lower part.
    for (float d = -a.h; d < a.w + a.h; d += step) {
        p.moveTo({a.x + d, a.y});
        p.lineTo({a.x + d - a.h, a.y + a.h});
        p.moveTo({a.x + d - a.h, a.y});
        p.lineTo({a.x + d, a.y + a.h});
    }
    p.stroke(solid(inks.line, 0.55f), 0.9f);
    for (float y = a.y; y <= a.y + a.h + step; y += step) {
        for (float x = a.x; x <= a.x + a.w + step; x += step) {
            p.moveTo({x, y - 2.2f});
            p.lineTo({x + 2.2f, y});
            p.lineTo({x, y + 2.2f});
            p.lineTo({x - 2.2f, y});
            p.closePath();
        }
    }
    p.fill(solid(inks.accent, 0.8f));
    medallion(p, a, inks, 24);
}

void BackPatterns::argyle(engine::Painter& p, Box a, const BackInks& inks) {
    const float dw = 26, dh = 34;
    // Rows are half a diamond apart and every other row is shifted by half a width, so the
    // diamonds interlock without gaps: row 1, column 0 is centred 13 across and 17 down. Row -1
    // counts as odd too, since -1 % 2 is -1 and not 0.
    for (int row = -1; row * dh / 2 < a.h + dh; ++row) {
        for (int col = -1; col * dw < a.w + dw; ++col) {
            const float cx = a.x + col * dw + (row % 2 == 0 ? 0 : dw / 2);
            const float cy = a.y + row * dh / 2;
            p.moveTo({cx, cy - dh / 2});
            p.lineTo({cx + dw / 2, cy});
            p.lineTo({cx, cy + dh / 2});
            p.lineTo({cx - dw / 2, cy});
            p.closePath();
            p.fill(solid(row % 2 == 0 ? inks.line : inks.deep, row % 2 == 0 ? 0.35f : 0.55f));
        }
    }
    // The sideways shift of dw / dh per unit of height gives these lines the same slope as the
    // diamonds' edges.
    for (float d = -a.h; d < a.w + a.h; d += dw) {
        p.moveTo({a.x + d, a.y});
        p.lineTo({a.x + d + a.h * dw / dh, a.y + a.h});
        p.moveTo({a.x + d, a.y});
        p.lineTo({a.x + d - a.h * dw / dh, a.y + a.h});
    }
    p.stroke(solid(inks.accent, 0.75f), 0.8f);
}

void BackPatterns::dots(engine::Painter& p, Box a, const BackInks& inks) {
    const float step = 11;
    int row = 0;
    // Rows 0.866 of a step apart, with odd ones shifted by half a step, leave each dot 11 from its
    // neighbours in the next row, the same as within its own row.
    for (float y = a.y + 3; y < a.y + a.h + step; y += step * 0.866f, ++row) {
        for (float x = a.x + (row % 2 == 0 ? 2 : 2 + step / 2); x < a.x + a.w + step; x += step) {
            p.circle({x, y}, 2.6f);
        }
    }
    p.fill(solid(inks.line, 0.8f));
    // A plaque over the middle 60% by 40% of the area hides the dots behind the suit. Its gradient
    // runs from 0.3 to 0.7 of the height, exactly the plaque's top and bottom.
    p.roundedRect(a.x + a.w * 0.2f, a.y + a.h * 0.3f, a.w * 0.6f, a.h * 0.4f, 10);
    p.fill(Paint::linear(a.at(0, 0.3f), a.at(0, 0.7f), {{0, inks.base}, {1, inks.deep}}));
    p.roundedRect(a.x + a.w * 0.2f, a.y + a.h * 0.3f, a.w * 0.6f, a.h * 0.4f, 10);
    p.stroke(Paint::solid(inks.accent), 1.6f);
    SuitSymbol::draw(p, 1, centreOf(a), 30, Paint::solid(inks.accent));
}

void BackPatterns::waves(engine::Painter& p, Box a, const BackInks& inks) {
    const float pitch = 8, len = 16;
    int row = 0;
    for (float y = a.y; y < a.y + a.h + pitch; y += pitch, ++row) {
        p.moveTo({a.x - len, y});
        for (float x = a.x - len; x < a.x + a.w + len; x += len) {
            // Both control points coincide, so the curve reaches three quarters of the way to
            // them: with 4 units of pull the wave rises and falls by 3. Each 16-unit cycle is one
            // crest and one trough, ending level so that the next joins smoothly.
            p.curveTo({x + len * 0.25f, y - 4}, {x + len * 0.25f, y - 4}, {x + len * 0.5f, y});
            p.curveTo({x + len * 0.75f, y + 4}, {x + len * 0.75f, y + 4}, {x + len, y});
        }
        p.stroke(solid(row % 3 == 0 ? inks.accent : inks.line, row % 3 == 0 ? 0.9f : 0.55f), 1.4f);
    }
}

void BackPatterns::chevrons(engine::Painter& p, Box a, const BackInks& inks) {
    const float pitch = 11, half = 9;
    int row = 0;
    for (float y = a.y - pitch; y < a.y + a.h + pitch; y += pitch, ++row) {
        // Every row starts low and restarts `up`, so the zigzags run parallel and nest into each
        // other; carrying the flag over from the row before could set them against each other.
        p.moveTo({a.x - half, y + half / 2});
        bool up = true;
        for (float x = a.x - half; x < a.x + a.w + half; x += half) {
            p.lineTo({x + half, up ? y - half / 2 : y + half / 2});
            up = !up;
        }
        p.stroke(solid(row % 2 == 0 ? inks.line : inks.accent, 0.8f), 3.0f);
    }
}

void BackPatterns::sunburst(engine::Painter& p, Box a, const BackInks& inks) {
    const Point c = centreOf(a);
    // A length of a.h reaches past the corners as long as the area is not much wider than high.
    // The disc painted last covers the point where the wedges meet.
    rays(p, c, 36, a.h, solid(inks.line, 0.4f));
    for (float r : {18.0f, 32.0f, 48.0f}) {
        p.circle(c, r);
        p.stroke(solid(inks.accent, 0.7f), 1.0f);
    }
    p.circle(c, 13);
    p.fill(Paint::radial(c, 13, {{0, ColorMath::lighter(inks.accent, 0.5f)}, {1, inks.accent}}));
}

void BackPatterns::honeycomb(engine::Painter& p, Box a, const BackInks& inks) {
    const float r = 8;
    // Spacing for hexagons standing on a corner: the width is the square root of 3 times r (about
    // 13.9) and rows are 1.5 r (12) apart, so that with odd rows shifted by half a width
    // neighbours share their edges.
    const float dx = r * 1.732f, dy = r * 1.5f;
    int row = 0;
    for (float y = a.y; y < a.y + a.h + r; y += dy, ++row) {
        for (float x = a.x + (row % 2 == 0 ? 0 : dx / 2); x < a.x + a.w + r; x += dx) {
            for (int k = 0; k < 6; ++k) {
                const float ang = (60.0f * k - 90) * std::numbers::pi_v<float> / 180;
                const Point q{x + std::cos(ang) * r, y + std::sin(ang) * r};
                if (k == 0) {
                    p.moveTo(q);
                } else {
                    p.lineTo(q);
                }
            }
            p.closePath();
        }
    }
    p.stroke(solid(inks.line, 0.7f), 1.1f);
    medallion(p, a, inks, 22);
}

void BackPatterns::tartan(engine::Painter& p, Box a, const BackInks& inks) {
    // One loop lays both the upright and the level stripes, so it runs to the longer side. Bands
    // are 14 wide and centred every 36 units; the thin lines at 11 either side of a centre lie 4
    // outside the band's edge, and the last set, starting at 18, runs midway between bands.
    for (float t = 0; t < std::max(a.w, a.h) + 36; t += 36) {
        p.rect(a.x + t - 7, a.y, 14, a.h);
        p.rect(a.x, a.y + t - 7, a.w, 14);
    }
    p.fill(solid(inks.deep, 0.45f));
    for (float t = 0; t < std::max(a.w, a.h) + 36; t += 36) {
        for (float o : {-11.0f, 11.0f}) {
            p.moveTo({a.x + t + o, a.y});
            p.lineTo({a.x + t + o, a.y + a.h});
            p.moveTo({a.x, a.y + t + o});
            p.lineTo({a.x + a.w, a.y + t + o});
        }
    }
    p.stroke(solid(inks.accent, 0.85f), 0.9f);
    for (float t = 18; t < std::max(a.w, a.h) + 36; t += 36) {
        p.moveTo({a.x + t, a.y});
        p.lineTo({a.x + t, a.y + a.h});
        p.moveTo({a.x, a.y + t});
        p.lineTo({a.x + a.w, a.y + t});
    }
    p.stroke(solid(inks.line, 0.5f), 2.5f);
}

void BackPatterns::starfield(engine::Painter& p, Box a, const BackInks& inks) {
    Scatter s{7};
    for (int i = 0; i < 90; ++i) {
        p.circle({s.between(a.x, a.x + a.w), s.between(a.y, a.y + a.h)}, s.between(0.4f, 1.1f));
    }
    p.fill(solid(inks.line, 0.8f));
    // A five-pointed star looks the same after 72 degrees, so that range covers every possible
    // tilt.
    for (int i = 0; i < 16; ++i) {
        addStar(p, {s.between(a.x, a.x + a.w), s.between(a.y, a.y + a.h)}, s.between(3, 6),
                s.between(0, 72));
    }
    p.fill(Paint::solid(inks.accent));
    // A full moon with a halo and a few soft craters.
    const Point c = centreOf(a);
    p.circle(c, 30);
    // The fade starts at 0.6 of 30, which is 18 units and so just inside the moon's edge at 19:
    // the glow is near full strength where it emerges and gone at 30.
    p.fill(Paint::radial(c, 30,
                         {{0.6f, ColorMath::withAlpha(inks.accent, 0.35f)},
                          {1, ColorMath::withAlpha(inks.accent, 0)}}));
    p.circle(c, 19);
    p.fill(
        Paint::radial({c.x - 5, c.y - 6}, 24, {{0, ColorMath::hex(0xfffbe8)}, {1, inks.accent}}));
    // Each entry is an offset from the moon's centre and a radius. All three craters stay within
    // the disc: the farthest reaches about 11.9 of its 19.
    for (auto [dx, dy, r] :
         std::array<std::array<float, 3>, 3>{{{-6, 4, 4}, {6, -5, 3}, {5, 8, 2.5f}}}) {
        p.circle({c.x + dx, c.y + dy}, r);
    }
    p.fill(solid(ColorMath::darker(inks.accent, 0.3f), 0.35f));
}

void BackPatterns::scales(engine::Painter& p, Box a, const BackInks& inks) {
    const float r = 9;
    int row = 0;
    // Scales are painted one by one and not gathered into one path, because the overlap makes the
    // look: rows are 6.75 apart while the radius is 9, so each row lies over part of the one above
    // it.
    for (float y = a.y - r; y < a.y + a.h + r; y += r * 0.75f, ++row) {
        for (float x = a.x + (row % 2 == 0 ? 0 : r); x < a.x + a.w + r * 2; x += r * 2) {
            p.circle({x, y}, r);
            p.fill(Paint::radial({x, y + r * 0.6f}, r * 1.3f,
                                 {{0, ColorMath::lighter(inks.base, 0.18f)}, {1, inks.deep}}));
            p.moveTo({x + r, y});
            p.arc({x, y}, r, 0, 180);
            p.stroke(solid(inks.line, 0.75f), 1.0f);
        }
    }
}

void BackPatterns::frames(engine::Painter& p, Box a, const BackInks& inks) {
    int ring = 0;
    // Rings step inwards by 6 while more than 8 units of width remain inside. Only the width is
    // tested, so the area must not be lower than it is wide. The corner radius shrinks with the
    // inset and stops at 2, reached at an inset of 24.
    for (float in = 3; in < a.w / 2 - 4; in += 6, ++ring) {
        p.roundedRect(a.x + in, a.y + in, a.w - 2 * in, a.h - 2 * in, std::max(2.0f, 8 - in / 4));
        p.stroke(solid(ring % 2 == 0 ? inks.accent : inks.line, ring % 2 == 0 ? 0.9f : 0.6f),
                 ring % 2 == 0 ? 1.4f : 2.6f);
    }
    SuitSymbol::draw(p, 3, centreOf(a), 26, Paint::solid(inks.accent));
}

void BackPatterns::rings(engine::Painter& p, Box a, const BackInks& inks) {
    // The rings are 19 across but only 14 apart, so neighbours overlap and look linked.
    const float step = 14, r = 9.5f;
    int row = 0;
    for (float y = a.y; y < a.y + a.h + step; y += step, ++row) {
        for (float x = a.x + (row % 2 == 0 ? 0 : step / 2); x < a.x + a.w + step; x += step) {
            p.circle({x, y}, r);
        }
    }
    p.stroke(solid(inks.line, 0.65f), 1.2f);
    SuitSymbol::draw(p, 2, centreOf(a), 34, Paint::solid(inks.accent));
    SuitSymbol::addPath(p, 2, centreOf(a), 34);
    p.stroke(Paint::solid(inks.line), 1.2f);
}

void BackPatterns::fans(engine::Painter& p, Box a, const BackInks& inks) {
    const float r = 13;
    int row = 0;
    // Works upwards from below the area. Fans are 13 high and rows 11.7 apart, so a lower fan
    // reaches 1.3 past the base of the row above, which is painted later and lies on top.
    for (float y = a.y + a.h + r; y > a.y - r; y -= r * 0.9f, ++row) {
        for (float x = a.x + (row % 2 == 0 ? 0 : r); x < a.x + a.w + 2 * r; x += 2 * r) {
            // Starts where the arc begins, at 180 degrees, so that no stray line is joined to it.
            // Going on to 360 passes over the top, as y grows downwards.
            p.moveTo({x - r, y});
            p.arc({x, y}, r, 180, 360);
            p.closePath();
            p.fill(Paint::solid(inks.deep));
            for (int k = 1; k < 6; ++k) {
                const float ang = (180.0f + 30.0f * k) * std::numbers::pi_v<float> / 180;
                p.moveTo({x, y});
                p.lineTo({x + std::cos(ang) * r, y + std::sin(ang) * r});
            }
            p.moveTo({x - r, y});
            p.arc({x, y}, r, 180, 360);
            p.stroke(solid(inks.accent, 0.85f), 0.9f);
        }
    }
}

void BackPatterns::confetti(engine::Painter& p, Box a, const BackInks& inks) {
    const std::array<engine::Color, 5> colours{inks.accent, ColorMath::hex(0xffffff),
                                               ColorMath::hex(0x5fd3f3), ColorMath::hex(0xff9ecb),
                                               ColorMath::hex(0x9be36b)};
    // Streamers and paper pieces share this generator, so changing the number of streamers would
    // also move every piece.
    Scatter s{31};
    for (int i = 0; i < 5; ++i) {  // streamers
        const float y = a.y + s.between(0, a.h);
        p.moveTo({a.x - 5, y});
        p.curveTo({a.x + a.w * 0.3f, y - 18}, {a.x + a.w * 0.6f, y + 18}, {a.x + a.w + 5, y - 6});
        p.stroke(solid(colours[static_cast<std::size_t>(i) % colours.size()], 0.7f), 1.6f);
    }
    for (int i = 0; i < 70; ++i) {
        // Each piece is a small bar drawn round the origin, so it turns about its own middle.
        // Without the save and restore the shifts and turns would add up from piece to piece. Half
        // a turn is enough, as a bar looks the same upside down.
        p.save();
        p.translate(s.between(a.x, a.x + a.w), s.between(a.y, a.y + a.h));
        p.rotate(s.between(0, 180));
        p.rect(-2.5f, -1.2f, 5, 2.4f);
        p.fill(Paint::solid(colours[static_cast<std::size_t>(i) % colours.size()]));
        p.restore();
    }
    addStar(p, centreOf(a), 26);
    p.fill(Paint::radial(centreOf(a), 26, {{0, ColorMath::hex(0xfff4c0)}, {1, inks.accent}}));
    addStar(p, centreOf(a), 26);
    p.stroke(Paint::solid(ColorMath::darker(inks.accent, 0.45f)), 1.2f);
}

void BackPatterns::fireworks(engine::Painter& p, Box a, const BackInks& inks) {
    const std::array<engine::Color, 4> colours{inks.accent, ColorMath::hex(0xff7eb6),
                                               ColorMath::hex(0x72e0ff), ColorMath::hex(0xc7ff8a)};
    // Places are fractions of the area. The third burst, near the middle, is the large one; with
    // five bursts and four colours the last one takes the first colour again.
    const std::array<Point, 5> bursts{{a.at(0.28f, 0.22f), a.at(0.74f, 0.34f), a.at(0.5f, 0.58f),
                                       a.at(0.24f, 0.8f), a.at(0.78f, 0.82f)}};
    Scatter s{5};
    for (int i = 0; i < 60; ++i) {
        p.circle({s.between(a.x, a.x + a.w), s.between(a.y, a.y + a.h)}, 0.6f);
    }
    p.fill(solid(ColorMath::hex(0xffffff), 0.7f));
    for (std::size_t b = 0; b < bursts.size(); ++b) {
        const Point c = bursts[b];
        const float r = b == 2 ? 26 : 18;
        const engine::Color col = colours[b % colours.size()];
        for (int k = 0; k < 16; ++k) {
            const float ang = k * 2 * std::numbers::pi_v<float> / 16;
            // Streaks begin at 0.3 of the radius (5.4 for a small burst), which leaves room for
            // the white core of 2.5.
            p.moveTo({c.x + std::cos(ang) * r * 0.3f, c.y + std::sin(ang) * r * 0.3f});
            p.lineTo({c.x + std::cos(ang) * r, c.y + std::sin(ang) * r});
        }
        p.stroke(solid(col, 0.9f), 1.3f);
        for (int k = 0; k < 16; ++k) {
            // The half step puts each spark midway between two streaks, 11.25 degrees from either.
            const float ang = (k + 0.5f) * 2 * std::numbers::pi_v<float> / 16;
            p.circle({c.x + std::cos(ang) * r * 0.8f, c.y + std::sin(ang) * r * 0.8f}, 1.1f);
        }
        p.fill(Paint::solid(ColorMath::lighter(col, 0.5f)));
        p.circle(c, 2.5f);
        p.fill(Paint::solid(ColorMath::hex(0xffffff)));
    }
}

void BackPatterns::ribbonStar(engine::Painter& p, Box a, const BackInks& inks) {
    const Point c = centreOf(a);
    // Rays, small stars, sash and large star go down in this order, so the sash hides whatever
    // falls behind it and the large star sits on the sash.
    rays(p, c, 28, a.h, solid(inks.line, 0.35f), 0.01f);
    Scatter s{13};
    for (int i = 0; i < 14; ++i) {
        addStar(p, {s.between(a.x, a.x + a.w), s.between(a.y, a.y + a.h)}, s.between(2.5f, 4.5f),
                s.between(0, 72));
    }
    p.fill(solid(inks.accent, 0.9f));
    // A sash across the middle, ends folded back.
    p.moveTo({a.x, c.y - 9});
    p.lineTo({a.x + a.w, c.y - 9});
    p.lineTo({a.x + a.w, c.y + 9});
    p.lineTo({a.x, c.y + 9});
    p.closePath();
    // The gradient is given in the area's own coordinates, so it has to follow the sash's edges at
    // c.y - 9 and c.y + 9.
    p.fill(Paint::linear({0, c.y - 9}, {0, c.y + 9},
                         {{0, ColorMath::hex(0xe23b5a)}, {1, ColorMath::hex(0x9c1832)}}));
    p.moveTo({a.x, c.y - 6});
    p.lineTo({a.x + a.w, c.y - 6});
    p.moveTo({a.x, c.y + 6});
    p.lineTo({a.x + a.w, c.y + 6});
    p.stroke(solid(inks.accent, 0.9f), 0.8f);
    addStar(p, c, 30);
    p.fill(Paint::radial({c.x, c.y - 6}, 32, {{0, ColorMath::hex(0xfff4c0)}, {1, inks.accent}}));
    addStar(p, c, 30);
    p.stroke(Paint::solid(ColorMath::darker(inks.accent, 0.5f)), 1.2f);
}

}  // namespace art
