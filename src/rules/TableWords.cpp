/*
 * Turns card values, moves and offers into English sentences. Phrases are built without their full
 * stop, which sentence adds, and joined puts single spaces between the sentences of a growing
 * text. Card names all come from cardName, so a value outside the deck still gives readable text.
 */
#include "rules/TableWords.h"

#include <array>

namespace TableWords {

namespace {

// Card values are suit * 13 + rank index, the suits in this order.
constexpr std::array<const char*, 4> kSuits{"spades", "clubs", "hearts", "diamonds"};
constexpr std::array<const char*, 13> kRanks{"Ace", "2", "3",  "4",    "5",     "6",   "7",
                                             "8",   "9", "10", "Jack", "Queen", "King"};

std::string sentence(const std::string& text) {
    // Empty text stays empty, so no lone full stop is read out.
    return text.empty() ? text : text + ".";
}

std::string joined(const std::string& a, const std::string& b) {
    // An empty side adds no space, which lets moves start from an empty string.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + " " + b;
}

}  // namespace

std::string cardName(int value) {
    // This check keeps both array lookups in range. Value 32 gives 32 % 13 = 6, the rank "7", and
    // 32 / 13 = 2, the hearts.
    if (value < 0 || value >= 52) return "an unknown card";
    return std::string(kRanks[value % 13]) + " of " + kSuits[value / 13];
}

std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Of three names, the second follows a comma and the third follows "and"; of two, only
        // "and" is used.
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

std::string moves(const std::vector<Move>& moves) {
    std::string out;
    for (const Move& move : moves) {
        // The last branch takes whatever is neither Played nor Drew, so a new Kind would read as
        // "Took back" until it gets a branch here.
        const char* verb = move.kind == Move::Kind::Played ? "Played"
                           : move.kind == Move::Kind::Drew ? "Drew"
                                                           : "Took back";
        out = joined(out, sentence(std::string(verb) + " " + cardName(move.value)));
    }
    return out;
}

std::string offer(const Offer& offer) {
    std::vector<std::string> names;
    for (int value : offer.playable) names.push_back(cardName(value));
    const std::string plays = names.empty() ? "Nothing plays on it" : "Plays: " + listed(names);
    const std::string stock = offer.stockCards <= 0 ? "The stock is empty"
                              : offer.stockCards == 1
                                  ? "Stock: 1 card"
                                  : "Stock: " + std::to_string(offer.stockCards) + " cards";
    // None of the three parts can be empty, so plain spaces are enough here.
    return sentence("Open card: " + cardName(offer.openCard)) + " " + sentence(plays) + " " +
           sentence(stock);
}

std::string dealOf(const std::string& layoutName, int layoutCards) {
    return sentence(layoutName + " deal: " + std::to_string(layoutCards) + " cards to clear");
}

std::string won() {
    return "Every card is cleared: you win!";
}

std::string lost() {
    return "No moves are left: the deal is lost.";
}

}  // namespace TableWords
