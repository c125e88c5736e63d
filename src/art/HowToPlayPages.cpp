#include "art/HowToPlayPages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "art/CardBlank.h"
#include "art/ColorMath.h"
#include "art/DrawnPicture.h"

namespace art {

namespace {

using engine::Paint;
using engine::Painter;
using engine::Point;

// Cards in the drawings are a little smaller than on the table, so that a whole rule fits.
constexpr float kCardScale = 0.72f;
constexpr float kCardW = CardBlank::kWidth * kCardScale;
constexpr float kCardH = CardBlank::kHeight * kCardScale;

const engine::Color kGold = ColorMath::hex(0xffd66b);
const engine::Color kLine = ColorMath::hex(0xf4efe0, 0.9f);

// Card values: suit * 13 + rank index (spades, clubs, hearts, diamonds).
constexpr int card(int suit, int rank) {
    return suit * 13 + rank;
}
constexpr int kSpades = 0, kClubs = 1, kHearts = 2, kDiamonds = 3;

// A card picture with its top-left corner at (x, y), turned `degrees` about its centre.
void place(Painter& p, const engine::PicturePtr& cardPicture, float x, float y, float degrees = 0) {
    p.save();
    p.translate(x + kCardW / 2, y + kCardH / 2);
    if (degrees != 0) p.rotate(degrees);
    p.scale(kCardScale, kCardScale);
    p.translate(-CardBlank::kWidth / 2, -CardBlank::kHeight / 2);
    // A soft drop shadow so overlapping cards read as a stack.
    p.roundedRect(3, 5, CardBlank::kWidth, CardBlank::kHeight, CardBlank::kRadius);
    p.fill(Paint::solid(ColorMath::hex(0x000000, 0.28f)));
    cardPicture->draw(p);
    p.restore();
}

// The place a card has just left: a faint outline.
void ghost(Painter& p, float x, float y) {
    p.roundedRect(x + 2, y + 2, kCardW - 4, kCardH - 4, CardBlank::kRadius * kCardScale);
    p.fill(Paint::solid(ColorMath::hex(0xffffff, 0.06f)));
    p.roundedRect(x + 2, y + 2, kCardW - 4, kCardH - 4, CardBlank::kRadius * kCardScale);
    p.stroke(Paint::solid(ColorMath::hex(0xffffff, 0.45f)), 2.5f);
}

// A glow round the card that matters in the drawing.
void halo(Painter& p, float x, float y) {
    for (int i = 3; i >= 1; --i) {
        const float grow = 4.0f * static_cast<float>(i);
        p.roundedRect(x - grow, y - grow, kCardW + 2 * grow, kCardH + 2 * grow, 8 + grow);
        p.fill(Paint::solid(ColorMath::withAlpha(kGold, 0.16f)));
    }
}

// A round green tick (this card may go) or red cross (it may not).
void badge(Painter& p, Point centre, bool yes) {
    constexpr float r = 19;
    p.circle(centre, r + 2.5f);
    p.fill(Paint::solid(ColorMath::hex(0xffffff)));
    p.circle(centre, r);
    p.fill(Paint::solid(yes ? ColorMath::hex(0x2fa65a) : ColorMath::hex(0xd43d4a)));
    if (yes) {
        p.moveTo({centre.x - 9, centre.y + 1});
        p.lineTo({centre.x - 2, centre.y + 8});
        p.lineTo({centre.x + 10, centre.y - 7});
    } else {
        p.moveTo({centre.x - 7, centre.y - 7});
        p.lineTo({centre.x + 7, centre.y + 7});
        p.moveTo({centre.x + 7, centre.y - 7});
        p.lineTo({centre.x - 7, centre.y + 7});
    }
    p.stroke(Paint::solid(ColorMath::hex(0xffffff)), 5);
}

// A filled arrowhead at `tip`, pointing away from `from`.
void arrowHead(Painter& p, Point from, Point tip, engine::Color color) {
    const float angle = std::atan2(tip.y - from.y, tip.x - from.x);
    constexpr float length = 20, spread = 0.5f;
    const auto corner = [&](float side) {
        return Point{tip.x - length * std::cos(angle + side * spread),
                     tip.y - length * std::sin(angle + side * spread)};
    };
    p.moveTo(tip);
    p.lineTo(corner(1));
    p.lineTo(corner(-1));
    p.closePath();
    p.fill(Paint::solid(color));
}

// A curved motion line from `from` to `to` bending through `control`, with its head at `to`.
void curvedArrow(Painter& p, Point from, Point control, Point to, engine::Color color = kLine) {
    // The line stops short of the tip so that the head's point stays sharp.
    const float dx = to.x - control.x, dy = to.y - control.y;
    const float span = std::max(1.0f, std::hypot(dx, dy));
    const Point end{to.x - dx / span * 12, to.y - dy / span * 12};
    p.moveTo(from);
    p.curveTo(control, control, end);
    p.stroke(Paint::solid(color), 5);
    arrowHead(p, control, to, color);
}

// Page 0: the 6 and the 8 go on the open 7, the jack does not; king and ace are neighbours.
void drawNeighbours(Painter& p, const FaceSet& faces) {
    constexpr float top = 22, pileX = 150, pileY = 168;
    place(p, faces.card[card(kClubs, 5)], 10, top);
    place(p, faces.card[card(kDiamonds, 10)], 150, top);
    place(p, faces.card[card(kSpades, 7)], 290, top);
    halo(p, pileX, pileY);
    place(p, faces.card[card(kHearts, 6)], pileX, pileY);
    curvedArrow(p, {53, top + kCardH + 4}, {60, 240}, {pileX - 6, 232});
    curvedArrow(p, {333, top + kCardH + 4}, {326, 240}, {pileX + kCardW + 6, 232});
    // On the corners, clear of the indices and most of the pips.
    badge(p, {10 + kCardW - 4, top + 2}, true);
    badge(p, {290 + kCardW - 4, top + 2}, true);
    badge(p, {150 + kCardW - 4, top + 2}, false);

    // King and ace, with the way round between them drawn as a loop of two arrows.
    constexpr float kingX = 412, aceX = 538, wrapY = 90;
    place(p, faces.card[card(kSpades, 12)], kingX, wrapY);
    place(p, faces.card[card(kHearts, 0)], aceX, wrapY);
    const float kingMid = kingX + kCardW / 2, aceMid = aceX + kCardW / 2;
    curvedArrow(p, {kingMid, wrapY - 6}, {(kingMid + aceMid) / 2, 2}, {aceMid, wrapY - 8}, kGold);
    curvedArrow(p, {aceMid, wrapY + kCardH + 6}, {(kingMid + aceMid) / 2, 298},
                {kingMid, wrapY + kCardH + 8}, kGold);
}

// Page 1: before, two cards lie on a face-down card; after, they are gone and it is face up.
void drawUncover(Painter& p, const FaceSet& faces, const engine::PicturePtr& back) {
    constexpr float covered = 70, covering = covered + kCardH / 2;
    const auto peak = [&](float centreX, bool cleared) {
        const float coveredX = centreX - kCardW / 2;
        const float leftX = centreX - kCardW - 4, rightX = centreX + 4;
        if (cleared) {
            halo(p, coveredX, covered);
            place(p, faces.card[card(kHearts, 11)], coveredX, covered);
            ghost(p, leftX, covering);
            ghost(p, rightX, covering);
        } else {
            place(p, back, coveredX, covered);
            place(p, faces.card[card(kSpades, 3)], leftX, covering);
            place(p, faces.card[card(kDiamonds, 9)], rightX, covering);
        }
    };
    peak(140, false);
    peak(500, true);
    // A broad arrow from before to after.
    constexpr float y = 150;
    p.moveTo({282, y - 14});
    p.lineTo({330, y - 14});
    p.lineTo({330, y - 32});
    p.lineTo({362, y});
    p.lineTo({330, y + 32});
    p.lineTo({330, y + 14});
    p.lineTo({282, y + 14});
    p.closePath();
    p.fill(Paint::solid(kGold));
}

// Page 2: a tap on the stock lays its top card on the open pile as the new open card.
void drawStock(Painter& p, const FaceSet& faces, const engine::PicturePtr& back) {
    constexpr float stockX = 70, stockY = 110;
    for (int i = 2; i >= 0; --i) {
        const float step = 5.0f * static_cast<float>(i);
        place(p, back, stockX + step, stockY - step);
    }
    // The tap: a fingertip's spot with rings spreading past the edges of the stock.
    const Point tap{stockX + kCardW / 2 + 5, stockY + kCardH / 2 - 5};
    p.circle(tap, 18);
    p.fill(Paint::solid(ColorMath::withAlpha(kGold, 0.9f)));
    for (float r : {34.0f, 52.0f, 70.0f}) {
        p.circle(tap, r);
        p.stroke(Paint::solid(ColorMath::withAlpha(kGold, 1.1f - r / 70)), 4);
    }

    constexpr float pileX = 450, pileY = 112;
    place(p, faces.card[card(kHearts, 8)], pileX - 22, pileY + 6, -7);
    halo(p, pileX, pileY);
    place(p, faces.card[card(kSpades, 4)], pileX, pileY, 4);
    curvedArrow(p, {stockX + kCardW / 2 + 10, stockY - 24}, {290, 0}, {pileX + 10, pileY - 10});
}

}  // namespace

engine::PicturePtr HowToPlayPages::page(int page, const FaceSet& faces, engine::PicturePtr back) {
    const int shown = std::clamp(page, 0, kPages - 1);
    std::string key =
        "howToPlay/page/" + std::to_string(shown) + "/" + faces.card[0]->key + "/" + back->key;
    return drawnPicture(std::move(key), kPageWidth, kPageHeight,
                        [shown, faces, back = std::move(back)](Painter& p) {
                            if (shown == 0) drawNeighbours(p, faces);
                            if (shown == 1) drawUncover(p, faces, back);
                            if (shown == 2) drawStock(p, faces, back);
                        });
}

engine::PicturePtr HowToPlayPages::dots(int page) {
    const int lit = std::clamp(page, 0, kPages - 1);
    return drawnPicture(
        "howToPlay/dots/" + std::to_string(lit), kDotsWidth, kDotsHeight, [lit](Painter& p) {
            for (int i = 0; i < kPages; ++i) {
                const Point centre{kDotsWidth / 2 + 44.0f * static_cast<float>(i - 1),
                                   kDotsHeight / 2};
                p.circle(centre, i == lit ? 13.0f : 9.0f);
                p.fill(Paint::solid(i == lit ? kGold : ColorMath::hex(0xffffff, 0.4f)));
            }
        });
}

engine::PicturePtr HowToPlayPages::arrow(bool right, float size) {
    std::string key = std::string("howToPlay/arrow/") + (right ? "right/" : "left/") +
                      std::to_string(static_cast<int>(std::lround(size)));
    return drawnPicture(std::move(key), size, size, [right, size](Painter& p) {
        const float r = size / 2;
        const Point centre{r, r};
        p.circle({r, r + size * 0.03f}, r * 0.94f);
        p.fill(Paint::solid(ColorMath::hex(0x000000, 0.3f)));
        p.circle(centre, r * 0.92f);
        p.fill(Paint::linear({0, 0}, {0, size},
                             {{0.0f, ColorMath::hex(0x4f9be6)}, {1.0f, ColorMath::hex(0x1f5fa8)}}));
        p.circle(centre, r * 0.92f);
        p.stroke(Paint::solid(ColorMath::hex(0xffffff, 0.5f)), size * 0.03f);
        // The chevron, drawn pointing right and mirrored for the left arrow.
        const float side = right ? 1.0f : -1.0f;
        p.moveTo({r - side * size * 0.1f, r - size * 0.2f});
        p.lineTo({r + side * size * 0.12f, r});
        p.lineTo({r - side * size * 0.1f, r + size * 0.2f});
        p.stroke(Paint::solid(ColorMath::hex(0xffffff)), size * 0.1f);
    });
}

}  // namespace art
