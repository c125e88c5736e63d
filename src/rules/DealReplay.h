#pragma once
// A finished deal told again from its presses alone: the deal is laid out from its order,
// every press is played by the game's rules at the game time it was made, and what the
// table and the score came to is the answer. The game's own play and a server that checks
// a posted deal both stand on it, so they cannot count differently.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct DealReplay {
    /// The position meaning "Undo".
    static constexpr int kUndo = -1;
    /// Not a press: the deal was resumed here by a new start of the game, which begins a
    /// new award run and leaves the clock waiting for the next play or draw.
    static constexpr int kResumed = -2;

    /// One press: a layout position plays that card, a stock position draws, kUndo undoes
    /// (and kResumed marks a resume); `ms` is the deal's game time when the press took
    /// effect (milliseconds since the deal was handed over, the time the game was not
    /// running left out).
    struct Press {
        int position = 0;
        std::int64_t ms = 0;
    };

    struct Outcome {
        /// Empty when every press was one the player could make and the deal ended with
        /// the last of them; else why not, e.g. "press 17: position 12 is covered".
        std::string refusal;
        bool won = false;
        int score = 0;
        int moves = 0;    ///< plays and draws less the undone ones
        int seconds = 0;  ///< the clock, in seconds, at the end of the deal
    };

    /// Plays `presses` on a fresh deal of `layout` (0-5) whose order is `order` (entry p:
    /// the value at position p). A win ends with its last play; a loss ends when the last
    /// press leaves an empty stock and nothing to play.
    static Outcome run(int layout, const std::vector<int>& order, std::span<const Press> presses);

    /// The outcome once the clock has ticked one second more: a lost deal ends when its
    /// last card has landed, and the clock may tick while it flies.
    static Outcome oneTickLater(const Outcome& outcome);
};
