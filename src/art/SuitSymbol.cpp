/*
 * Draws the suit symbols from curves and circles given in a unit square with y growing downwards.
 * addPath picks the outline for a suit and sends its points through a UnitFrame, which places,
 * scales and turns them. It paints nothing itself, so a caller can stroke the outline, while draw
 * goes on to fill it.
 */
#include "art/SuitSymbol.h"

namespace art {

namespace {

// Maps the unit square [-0.5, 0.5]^2 of a symbol onto the picture.
struct UnitFrame {
    engine::Point centre;
    float size;
    float flip;  // -1 turns the symbol upside down
    // Negating both axes is a half turn, not a mirror image. With centre {20, 24} and size 22, the
    // point (0, -0.5) lands at (20, 13) upright and at (20, 35) when flipped.
    engine::Point operator()(float x, float y) const {
        return {centre.x + x * size * flip, centre.y + y * size * flip};
    }
};

// Runs from the bottom tip up the left side, through the notch at -0.28 and down the right side;
// the two halves mirror each other in x, so change them together.
void heart(engine::Painter& p, const UnitFrame& f) {
    p.moveTo(f(0, 0.46f));
    p.curveTo(f(-0.16f, 0.31f), f(-0.5f, 0.06f), f(-0.5f, -0.18f));
    p.curveTo(f(-0.5f, -0.38f), f(-0.36f, -0.47f), f(-0.245f, -0.47f));
    p.curveTo(f(-0.11f, -0.47f), f(-0.03f, -0.38f), f(0, -0.28f));
    p.curveTo(f(0.03f, -0.38f), f(0.11f, -0.47f), f(0.245f, -0.47f));
    p.curveTo(f(0.36f, -0.47f), f(0.5f, -0.38f), f(0.5f, -0.18f));
    p.curveTo(f(0.5f, 0.06f), f(0.16f, 0.31f), f(0, 0.46f));
    p.closePath();
}

void diamond(engine::Painter& p, const UnitFrame& f) {
    p.moveTo(f(0, -0.5f));
    p.curveTo(f(0.12f, -0.3f), f(0.25f, -0.14f), f(0.39f, 0));
    p.curveTo(f(0.25f, 0.14f), f(0.12f, 0.3f), f(0, 0.5f));
    p.curveTo(f(-0.12f, 0.3f), f(-0.25f, 0.14f), f(-0.39f, 0));
    p.curveTo(f(-0.25f, -0.14f), f(-0.12f, -0.3f), f(0, -0.5f));
    p.closePath();
}

// The stem is shared by spade and club: a flared foot under the body.
void stem(engine::Painter& p, const UnitFrame& f, float top) {
    p.moveTo(f(0.035f, top));
    p.curveTo(f(0.04f, 0.36f), f(0.1f, 0.45f), f(0.21f, 0.5f));
    p.lineTo(f(-0.21f, 0.5f));
    p.curveTo(f(-0.1f, 0.45f), f(-0.04f, 0.36f), f(-0.035f, top));
    p.closePath();
}

void spade(engine::Painter& p, const UnitFrame& f) {
    p.moveTo(f(0, -0.5f));
    p.curveTo(f(0.16f, -0.31f), f(0.5f, -0.1f), f(0.5f, 0.13f));
    p.curveTo(f(0.5f, 0.31f), f(0.37f, 0.4f), f(0.25f, 0.4f));
    p.curveTo(f(0.13f, 0.4f), f(0.04f, 0.33f), f(0, 0.24f));
    p.curveTo(f(-0.04f, 0.33f), f(-0.13f, 0.4f), f(-0.25f, 0.4f));
    p.curveTo(f(-0.37f, 0.4f), f(-0.5f, 0.31f), f(-0.5f, 0.13f));
    p.curveTo(f(-0.5f, -0.1f), f(-0.16f, -0.31f), f(0, -0.5f));
    p.closePath();
    // The stem starts at 0.2, above the body's notch at 0.24, so the two overlap and leave no gap.
    stem(p, f, 0.2f);
}

void club(engine::Painter& p, const UnitFrame& f) {
    // Circles take their radius in picture units, so it is scaled here by hand; only the centres
    // go through the frame.
    const float r = 0.235f * f.size;
    p.circle(f(0, -0.255f), r);
    p.circle(f(-0.255f, 0.1f), r);
    p.circle(f(0.255f, 0.1f), r);
    // The three lobes do not reach the middle of the club; this smaller circle closes the hole
    // between them.
    p.circle(f(0, 0.02f), 0.14f * f.size);
    stem(p, f, 0.05f);
}

}  // namespace

void SuitSymbol::addPath(engine::Painter& painter, int suit, engine::Point centre, float size,
                         bool upsideDown) {
    const UnitFrame frame{centre, size, upsideDown ? -1.0f : 1.0f};
    switch (suit) {
        case 0:
            spade(painter, frame);
            break;
        case 1:
            club(painter, frame);
            break;
        case 2:
            heart(painter, frame);
            break;
        // Any suit other than 0, 1 or 2 ends up here, negative numbers included.
        default:
            diamond(painter, frame);
            break;
    }
}

void SuitSymbol::draw(engine::Painter& painter, int suit, engine::Point centre, float size,
                      const engine::Paint& paint, bool upsideDown) {
    addPath(painter, suit, centre, size, upsideDown);
    painter.fill(paint);
}

}  // namespace art
