// The table in words: card names, and the sentences a screen reader says.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/TableWords.h"

namespace {

using Kind = TableWords::Move::Kind;

// A card's value is 13 times its suit plus its rank counted from 0, with suits in the order
// spades, clubs, hearts, diamonds. So 32 is 2 * 13 + 6, the 7 of hearts. The values -1 and 52 lie
// just outside the deck on either side.
TEST(TableWords, NamesEveryCardBySuitAndRank) {
    const std::pair<int, const char*> cases[] = {
        {0, "Ace of spades"},    {6, "7 of spades"},      {9, "10 of spades"},
        {23, "Jack of clubs"},   {32, "7 of hearts"},     {37, "Queen of hearts"},
        {38, "King of hearts"},  {39, "Ace of diamonds"}, {51, "King of diamonds"},
        {-1, "an unknown card"}, {52, "an unknown card"},
    };
    for (const auto& [value, name] : cases) EXPECT_EQ(TableWords::cardName(value), name) << value;
}

// The moves, then the offer, as a screen reader hears them after a move.
std::string after(const std::vector<TableWords::Move>& moves, const TableWords::Offer& offer) {
    // With no moves the sentence is empty, and the joining space is dropped with it.
    const std::string moved = TableWords::moves(moves);
    return (moved.empty() ? "" : moved + " ") + TableWords::offer(offer);
}

TEST(TableWords, SaysWhatMovedAndWhatTheTableOffers) {
    // An offer holds the open card, the cards that play on it and the stock count. Here 34 is 26 +
    // 8, the 9 of hearts.
    EXPECT_EQ(after({{Kind::Played, 7}}, {7, {34, 45}, 12}),
              "Played 8 of spades. Open card: 8 of spades. Plays: 9 of hearts and 7 of diamonds. "
              "Stock: 12 cards.");
    EXPECT_EQ(after({{Kind::Drew, 14}}, {14, {}, 1}),
              "Drew 2 of clubs. Open card: 2 of clubs. Nothing plays on it. Stock: 1 card.");
    // The plays are spoken as given, without checking that they fit: no ace goes on an 8.
    EXPECT_EQ(after({{Kind::TookBack, 7}, {Kind::Played, 20}}, {20, {0, 13, 26}, 0}),
              "Took back 8 of spades. Played 8 of clubs. Open card: 8 of clubs. Plays: Ace of "
              "spades, Ace of clubs and Ace of hearts. The stock is empty.");
    EXPECT_EQ(after({}, {32, {}, 0}),
              "Open card: 7 of hearts. Nothing plays on it. The stock is empty.");
    EXPECT_EQ(TableWords::dealOf("Pyramid", 30), "Pyramid deal: 30 cards to clear.");
    EXPECT_EQ(TableWords::listed({}), "");
    EXPECT_EQ(TableWords::listed({"A"}), "A");
}

}  // namespace
