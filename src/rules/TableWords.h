#pragma once
// The table in words, for a screen reader: a card's name ("7 of hearts", "Ace of spades")
// and the sentences that tell a player who cannot see the table what happened on it and
// what it offers now.

#include <string>
#include <vector>

namespace TableWords {

/// The name of card value 0-51 ("Queen of clubs"); "an unknown card" for any other value.
std::string cardName(int value);
/// "A", "A and B", "A, B and C"; empty for no names.
std::string listed(const std::vector<std::string>& names);

/// What moved since the last account, oldest first.
struct Move {
    enum class Kind { Played, Drew, TookBack };
    Kind kind;
    int value;  ///< the card that moved
};

/// What the table offers: the open card, the face-up layout cards that play on it (in the
/// order the hint shows them) and the stock's size.
struct Offer {
    int openCard = 0;
    std::vector<int> playable;
    int stockCards = 0;
};

/// "Played 8 of spades." "Drew 4 of clubs." "Took back 8 of spades." one after another.
std::string moves(const std::vector<Move>& moves);
/// "Open card: 7 of hearts. Plays: 6 of clubs and 8 of spades. Stock: 12 cards.", with
/// "Nothing plays on it." and "The stock is empty." where they apply.
std::string offer(const Offer& offer);
/// A deal (new or resumed) of the named layout with `layoutCards` cards to clear.
std::string dealOf(const std::string& layoutName, int layoutCards);
/// The last layout card has been played.
std::string won();
/// Nothing plays and the stock is empty: the deal is over.
std::string lost();

}  // namespace TableWords
