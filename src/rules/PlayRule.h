#pragma once
// The one rule of play, kept pure so that hints, tests and any solver share it: a
// card may go onto the open pile when its rank is one above or one below the top
// card's rank, ranks wrapping around (rank index 12 and 0 are neighbours). Suits
// play no part.

struct PlayRule {
    /// Answer when a card may not be played.
    static constexpr int kNotPlayable = 13;

    /// The rank index 0-12 of `cardValue` when it may be played on `topValue`, else
    /// kNotPlayable. The remainder truncates, so a negative value is never playable.
    static constexpr int playableRank(int cardValue, int topValue) {
        const int r = cardValue % 13;
        if (r < 0 || r > 12) return kNotPlayable;
        const int t = topValue % 13;
        return t == (r + 1) % 13 || t == (r + 12) % 13 ? r : kNotPlayable;
    }
};
