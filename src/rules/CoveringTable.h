#pragma once
// Which layout cards cover which: the one rule every layout plays by.

#include <span>
#include <vector>

namespace layouts {

/// The covering rule of one layout. Positions 0 .. size() - 1 are the layout cards;
/// a coverer always has a higher number than the card it covers, so drawing the
/// cards in position order puts coverers on top.
class CoveringTable {
  public:
    /// Builds the table from, for every layout position, the positions it covers in
    /// the order clearing it examines them. The coverers of each card follow from these
    /// lists; entries that are not lower than their coverer are ignored.
    explicit CoveringTable(std::vector<std::vector<int>> covers);

    /// Number of layout positions (the layout's `cardTurnCheck`).
    int size() const { return static_cast<int>(covers_.size()); }
    /// True for 0 .. size() - 1.
    bool isLayoutPosition(int position) const { return position >= 0 && position < size(); }
    /// The positions `position` covers, in examination order; empty outside the layout.
    const std::vector<int>& covers(int position) const;
    /// The positions covering `position`, ascending; empty outside the layout.
    const std::vector<int>& coveredBy(int position) const;
    /// The positions nothing covers, ascending: the cards the deal turns face up, in order.
    std::vector<int> uncovered() const;

    /// The covered cards that turn over when `cardPosition` leaves the layout (face up) or
    /// comes back to it (face down): those whose other coverers are all played in
    /// `topCardsOpenStatus`, in the order they turn; the entry of `cardPosition` itself is
    /// not looked at. Empty for a position outside the layout or a status array of the
    /// wrong size.
    std::vector<int> turnsOver(std::span<const int> topCardsOpenStatus, int cardPosition) const;

  private:
    std::vector<std::vector<int>> covers_;
    std::vector<std::vector<int>> coveredBy_;
};

}  // namespace layouts
