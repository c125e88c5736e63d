#include "art/CardFace.h"

#include <algorithm>
#include <memory>

#include "art/Box.h"
#include "art/CardBlank.h"
#include "art/ColorMath.h"
#include "art/CourtFigure.h"
#include "art/PipLayout.h"
#include "art/SuitSymbol.h"

namespace art {

namespace {

constexpr float kW = CardBlank::kWidth;
constexpr float kH = CardBlank::kHeight;

// Bold DejaVu capitals and figures stand about 0.73 em tall.
constexpr float kCapHeight = 0.73f;

// Draws a rank the way card indices are printed: tall and condensed. "10" is
// squeezed harder so both figures fit the column of a single one.
void rankText(engine::Painter& p, const std::string& label, engine::Point baseline, float capHeight,
              float condense, engine::TextAlign align, engine::Color ink) {
    const float squeeze = label.size() > 1 ? condense * 0.62f : condense;
    p.save();
    p.translate(baseline.x, baseline.y);
    p.scale(squeeze, 1);
    p.text(label, {0, 0}, capHeight / kCapHeight, engine::Paint::solid(ink), align, true);
    p.restore();
}

void drawAceHalo(engine::Painter& p, engine::Point centre, float radius, engine::Color ink) {
    p.circle(centre, radius);
    p.fill(engine::Paint::radial(centre, radius,
                                 {{0.0f, ColorMath::withAlpha(ink, 0.0f)},
                                  {0.75f, ColorMath::withAlpha(ink, 0.05f)},
                                  {1.0f, ColorMath::withAlpha(ink, 0.0f)}}));
    p.circle(centre, radius * 0.86f);
    p.stroke(engine::Paint::solid(ColorMath::withAlpha(ink, 0.35f)), 1.2f);
}

// Where the middle of a face goes: the ace's lone symbol, the court figure and
// the pip field of the number cards (the outer pips' centres lie on its edges).
struct Body {
    engine::Point aceCentre;
    float aceSize, haloRadius;
    Box court;
    bool doubleHeaded;
    Box pipField;
    float pipSize;
};

void drawBody(engine::Painter& p, int rank, int suit, engine::Color ink, const Body& body) {
    if (rank == 0) {
        drawAceHalo(p, body.aceCentre, body.haloRadius, ink);
        SuitSymbol::draw(p, suit, body.aceCentre, body.aceSize, engine::Paint::solid(ink));
    } else if (rank >= 10) {
        CourtFigure::draw(p, rank, suit, body.court, ink, body.doubleHeaded);
    } else {
        for (const Pip& pip : PipLayout::forRank(rank)) {
            SuitSymbol::draw(p, suit, body.pipField.at(pip.u, pip.v), body.pipSize,
                             engine::Paint::solid(ink), pip.upsideDown());
        }
    }
}

// --- Classic: corner indices in two opposite corners, the body between them ---

constexpr float kIndexColumn = 19;  // centre of the corner index column
constexpr float kIndexCap = 34;     // rank height, units

const Body kClassicBody{{kW / 2, kH / 2},     46, 34, Box{34, 12, 52, 144}, true,
                        Box{46, 28, 28, 112}, 21};

void classicIndex(engine::Painter& p, int rank, int suit, engine::Color ink) {
    rankText(p, CardFace::rankLabel(rank), {kIndexColumn, 8 + kIndexCap}, kIndexCap, 0.8f,
             engine::TextAlign::Centre, ink);
    SuitSymbol::draw(p, suit, {kIndexColumn, 8 + kIndexCap + 16}, 20, engine::Paint::solid(ink));
}

void drawClassic(engine::Painter& p, int rank, int suit, engine::Color ink) {
    classicIndex(p, rank, suit, ink);
    p.save();
    p.translate(kW, kH);
    p.rotate(180);
    classicIndex(p, rank, suit, ink);
    p.restore();
    drawBody(p, rank, suit, ink, kClassicBody);
}

// --- Large index: a huge rank and suit across the top, which an overlapping card
// leaves visible; the body below keeps the classic pips and figures ---

constexpr float kLargeCap = 50;  // rank height, units: 15 px on a card 36 px wide

const Body kLargeBody{{kW / 2, 100}, 68, 42, Box{20, 66, 80, 94}, false, Box{33, 80, 54, 70}, 20};

void drawLargeIndex(engine::Painter& p, int rank, int suit, engine::Color ink) {
    rankText(p, CardFace::rankLabel(rank), {8, 8 + kLargeCap}, kLargeCap, 0.92f,
             engine::TextAlign::Left, ink);
    SuitSymbol::draw(p, suit, {95, 33}, 38, engine::Paint::solid(ink));
    drawBody(p, rank, suit, ink, kLargeBody);
}

}  // namespace

std::string CardFace::rankLabel(int rankIndex) {
    static const char* const labels[13] = {"A", "2", "3",  "4", "5", "6", "7",
                                           "8", "9", "10", "J", "Q", "K"};
    return labels[((rankIndex % 13) + 13) % 13];
}

engine::PicturePtr CardFace::make(const FaceStyle& style, int value) {
    // Out-of-range values fall back to the nearest card rather than reading past the inks.
    const int card = std::clamp(value, 0, 51);
    const int suit = card / 13;
    const int rank = card % 13;
    auto picture = std::make_shared<engine::Picture>();
    picture->key = "face/" + style.key + "/" + std::to_string(card);
    picture->width = kW;
    picture->height = kH;
    picture->draw = [style, suit, rank](engine::Painter& p) {
        CardBlank::paintPaper(p);
        const engine::Color ink = style.suitInk[static_cast<std::size_t>(suit)];
        if (style.layout == FaceStyle::Layout::LargeIndex) {
            drawLargeIndex(p, rank, suit, ink);
        } else {
            drawClassic(p, rank, suit, ink);
        }
        CardBlank::paintEdge(p);
    };
    return picture;
}

}  // namespace art
