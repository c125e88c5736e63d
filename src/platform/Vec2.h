#pragma once
// A 2-D point or direction. World and canvas coordinates have y growing upwards.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    friend constexpr bool operator==(Vec2, Vec2) = default;

    /// Euclidean length.
    float length() const { return std::hypot(x, y); }
    /// Linear interpolation: a at t = 0, b at t = 1 (t is not clamped).
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

/// A rectangle in an object's local units.
struct LocalRect {
    Vec2 min, max;
};

}  // namespace engine
