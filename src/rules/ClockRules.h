#pragma once
// The game clock's arithmetic and text, apart from scheduling and display.

#include <string>

struct ClockRules {
    static constexpr int capMinutes = 60;  ///< the clock stops at 60:00

    struct Tick {
        int min = 0;
        int sec = 0;
        bool penalty = false;  ///< a tenth second: 10 points off
        bool stop = false;     ///< reached 60:00
    };

    /// Whether `min`:`sec` lies beyond 60:00, where the clock never goes.
    static constexpr bool pastCap(int min, int sec) {
        return min > capMinutes || (min == capMinutes && sec > 0);
    }
    /// The clock one second after `min`:`sec`; at (or beyond) 60:00 it stays at 60:00.
    static constexpr Tick tick(int min, int sec) {
        // A deal resumed at 60:00 starts the clock again with its next move.
        if (min >= capMinutes) return Tick{capMinutes, 0, false, true};
        Tick t{min, sec + 1, false, false};
        t.penalty = t.sec % 10 == 0;
        if (t.sec == 60) {
            t.sec = 0;
            if (t.min == capMinutes - 1) t.stop = true;
            ++t.min;
        }
        return t;
    }
    /// "m:ss": minutes with at least one digit, seconds with two ("0:07", "12:30").
    static std::string text(int min, int sec);
    /// Whether `min`:`sec` beats the best `bestMin`:`bestSec`; a best of 0:00 means none
    /// is stored yet, so anything beats it; an equal time does not.
    static constexpr bool beats(int min, int sec, int bestMin, int bestSec) {
        if (bestMin == 0 && bestSec == 0) return true;
        return min < bestMin || (min == bestMin && sec < bestSec);
    }
};
