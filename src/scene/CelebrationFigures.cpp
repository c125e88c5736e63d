#include "scene/CelebrationFigures.h"

#include <cmath>
#include <numbers>

namespace scene::figures {

namespace {

using engine::Vec2;

Vec2 direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

// `count` cards on an arc of `radius` round `centre`, from `from` to `to` degrees, each
// lying along the arc (its long side on the tangent).
void arc(PointSet& into, Vec2 centre, float radius, float from, float to, int count) {
    for (int k = 0; k < count; ++k) {
        const float t = count == 1 ? 0.5f : static_cast<float>(k) / static_cast<float>(count - 1);
        const float angle = from + (to - from) * t;
        into.push_back({centre + direction(angle) * radius, angle});
    }
}

// A sword from its hilt towards `degrees`: pommel, grip, cross-guard and a blade of
// `bladeCards` cards, in that order.
PointSet sword(Vec2 hilt, float degrees, int bladeCards) {
    const Vec2 along = direction(degrees);
    const Vec2 across = direction(degrees + 90);
    const float lengthwise = degrees - 90;  // a card's long side on the sword's axis
    PointSet made;
    made.push_back({hilt - along * 70, lengthwise + 45});
    made.push_back({hilt, lengthwise});
    made.push_back({hilt + along * 70 + across * 52, degrees});
    made.push_back({hilt + along * 70 - across * 52, degrees});
    for (int k = 0; k < bladeCards; ++k) {
        made.push_back({hilt + along * (150 + 100 * static_cast<float>(k)), lengthwise});
    }
    return made;
}

PointSet towerTop(float centreX) {
    return {{{centreX - 48, 150}, 0, {58, 80}},
            {{centreX + 48, 150}, 0, {58, 80}},
            {{centreX, 205}, 0, {64, 92}},
            {{centreX, 278}, 45, {44, 44}}};
}

}  // namespace

CastleFigure castle() {
    CastleFigure made;
    for (int k = 0; k < 8; ++k) {
        made.belt.push_back({{-420.0f + 120.0f * static_cast<float>(k), -410}, 90});
    }
    const float rows[] = {-290, -175, -60, 55};
    for (float towerX : {-355.0f, 355.0f}) {
        for (float y : rows) {
            made.building.push_back({{towerX - 45, y}});
            made.building.push_back({{towerX + 45, y}});
        }
    }
    for (float x : {-200.0f, -100.0f, 0.0f, 100.0f, 200.0f}) {
        for (int row = 0; row < 3; ++row) {
            // The doorway stays open for the gate.
            if (std::abs(x) < 150 && row < 2) continue;
            made.building.push_back({{x, rows[row]}});
        }
    }
    for (float x : {-200.0f, 0.0f, 200.0f}) made.building.push_back({{x, 45}});

    for (float x : {-150.0f, 150.0f}) {
        made.gate.push_back({{x, -290}});
        made.gate.push_back({{x, -185}});
    }
    arc(made.gate, {0, -135}, 150, 180, 0, 8);
    made.gate.push_back({{-45, -250}});  // the leaf that slides over to the other
    made.gate.push_back({{45, -250}});
    made.leftTower = towerTop(-355);
    made.rightTower = towerTop(355);
    // Drawn from the belt up; lifted so that the whole castle is centred in the square.
    for (PointSet* set :
         {&made.belt, &made.building, &made.gate, &made.leftTower, &made.rightTower}) {
        for (FigurePoint& point : *set) point.at.y += 75;
    }
    return made;
}

PointSet crown() {
    PointSet made;
    for (float y : {-230.0f, -110.0f}) {
        for (int k = 0; k < 9; ++k) made.push_back({{-400.0f + 100.0f * static_cast<float>(k), y}});
    }
    for (float x : {-200.0f, 0.0f, 200.0f}) made.push_back({{x, -170}, 45});
    // Three points, each two cards leaning together under a third.
    for (float x : {-370.0f, 0.0f, 370.0f}) {
        made.push_back({{x - 46, 10}, -10});
        made.push_back({{x + 46, 10}, 10});
        made.push_back({{x, 115}});
    }
    for (float x : {-370.0f, 0.0f, 370.0f}) made.push_back({{x, 205}, 45});
    return made;
}

ShieldFigure shield() {
    ShieldFigure made;
    const struct {
        float y;
        int cards;
    } rows[] = {{250, 5}, {135, 5}, {20, 5}, {-95, 4}, {-205, 3}, {-305, 2}, {-395, 1}};
    for (const auto& row : rows) {
        for (int k = 0; k < row.cards; ++k) {
            const float x = 90.0f * (static_cast<float>(k) - static_cast<float>(row.cards - 1) / 2);
            made.shield.push_back({{x, row.y}});
        }
    }
    made.swordOne = sword({-360, -400}, 48, 9);
    made.swordTwo = sword({360, -400}, 132, 9);
    return made;
}

SmileyFigure smiley() {
    SmileyFigure made;
    for (int k = 0; k < 20; ++k) {
        const float angle = 90 + 18.0f * static_cast<float>(k);
        made.border.push_back({direction(angle) * 400, angle});
    }
    made.eyes = {{{-140, 120}}, {{140, 120}}};
    arc(made.mouth, {0, 20}, 250, 205, 335, 6);
    return made;
}

std::vector<Vec2> starPath() {
    std::vector<Vec2> tips;
    for (int k = 0; k < 10; ++k) {
        const float radius = k % 2 == 0 ? 450.0f : 185.0f;
        tips.push_back(direction(90 + 36.0f * static_cast<float>(k)) * radius);
    }
    // Closed: the last tip before the first and the first two again after the last,
    // so the curve runs once round through every tip.
    std::vector<Vec2> path{tips.back()};
    path.insert(path.end(), tips.begin(), tips.end());
    path.push_back(tips[0]);
    path.push_back(tips[1]);
    return path;
}

SwordsFigure swords() {
    constexpr int blade = 7;
    // From the pommel's end to the blade's end; the hilt sits half of it behind the middle.
    const float length = 130 + 150 + 100 * (blade - 1) + 60;
    const float hiltToMiddle = length / 2 - 130;
    SwordsFigure made;
    made.one = sword(direction(135) * hiltToMiddle, -45, blade);
    made.two = sword(direction(45) * hiltToMiddle, -135, blade);
    return made;
}

}  // namespace scene::figures
