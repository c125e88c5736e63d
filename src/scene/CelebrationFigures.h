#pragma once
// The figures the win celebrations lay out of cards: target points in canvas units around
// the figure's centre, with the card's turn and, where a card takes another size, that
// size; and the room each figure needs, its animation included (the scene scales that
// room to the screen).

#include <vector>

#include "platform/Vec2.h"

namespace scene::figures {

/// The size of a celebration card (the template), canvas units.
inline constexpr engine::Vec2 kCardSize{86, 120.4f};
/// The room of each figure, centred on its origin, canvas units (the crown's rocking lifts
/// its corners; the swords, 940 long, swing level as they turn).
inline constexpr engine::Vec2 kCastleBox{1000, 800};
inline constexpr engine::Vec2 kCrownBox{1040, 730};
inline constexpr engine::Vec2 kShieldBox{1000, 1000};
inline constexpr engine::Vec2 kSmileyBox{1000, 1000};
inline constexpr engine::Vec2 kStarBox{1000, 1000};
inline constexpr engine::Vec2 kSwordBox{1080, 800};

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

/// Two swords crossed at their middles, which lie on the figure's centre (the point both
/// parents turn about): points down at first, their opposite quarter turns swing them
/// past each other to cross again points up.
struct SwordsFigure {
    PointSet one, two;
};
SwordsFigure swords();

}  // namespace scene::figures
