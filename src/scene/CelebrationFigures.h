#pragma once
// The figures the win celebrations lay out of cards: target points in canvas units of a
// figure 1000 x 1000 units large around its centre (the scene scales it to the screen),
// with the card's turn and, where a card takes another size, that size.

#include <vector>

#include "platform/Vec2.h"

namespace scene::figures {

/// The size of a celebration card (the template), canvas units.
inline constexpr engine::Vec2 kCardSize{86, 120.4f};
/// The side of the square every figure fits in, canvas units.
inline constexpr float kFigureSide = 1000;

struct FigurePoint {
    engine::Vec2 at;
    float rotation = 0;             ///< degrees counter-clockwise
    engine::Vec2 size = kCardSize;  ///< the rectangle of the point
};
using PointSet = std::vector<FigurePoint>;

struct CastleFigure {
    PointSet belt, building, gate, leftTower, rightTower;
};
/// A castle: two towers with pointed tops, the wall between them with its battlements,
/// an arched gate whose leaves are points 12 and 13, standing on a belt of lying cards.
CastleFigure castle();

/// A crown of 33 cards: a band of two rows, five spikes, three jewels on the band (18-20)
/// and three on the tallest spikes (30-32).
PointSet crown();

struct ShieldFigure {
    PointSet shield, swordOne, swordTwo;
};
/// A pointed shield over two swords crossed behind it, hilts below, points above.
ShieldFigure shield();

struct SmileyFigure {
    PointSet border, eyes, mouth;
};
/// A round face: a ring of cards, two tall eyes, a smiling mouth.
SmileyFigure smiley();

/// The star path, in path order, closed on itself: the spline through it runs from the
/// second point round the five tips back to the second point.
std::vector<engine::Vec2> starPath();

struct SwordsFigure {
    PointSet one, two;
    /// Where each sword's hilt is: the point its parent turns about.
    engine::Vec2 hiltOne, hiltTwo;
};
/// Two swords hanging from their hilts with their points crossed low; their quarter turns
/// raise them to cross high.
SwordsFigure swords();

}  // namespace scene::figures
