// The six covering tables against the rules the layouts are described by, and the data
// that comes with each table (number, name, deal).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/LayoutCatalog.h"

namespace {

using layouts::LayoutData;
using Coverers = std::vector<std::set<int>>;  // entry c: the positions covering c

// Three peaks of 28 cards: the tips 0 to 2, then rows 3 to 8, 9 to 17 and 18 to 27.
Coverers tripeaksRule() {
    Coverers c(28);
    // Each pass builds one peak. For k = 1, tip 1 lies under 5 and 6, card 5 under 12 and 13, and
    // card 6 under 13 and 14.
    for (int k = 0; k < 3; ++k) {
        c[k] = {3 + 2 * k, 4 + 2 * k};
        c[3 + 2 * k] = {9 + 3 * k, 10 + 3 * k};
        c[4 + 2 * k] = {10 + 3 * k, 11 + 3 * k};
    }
    // The third row is continuous across the peaks: 9 lies under 18 and 19, and 17 under 26 and
    // 27.
    for (int j = 0; j <= 8; ++j) c[9 + j] = {18 + j, 19 + j};
    return c;
}

// Two single-file chains at the sides and two peaks between them, 31 cards in all.
Coverers twinPeaksRule() {
    Coverers c(31);
    const int firstChain[] = {22, 3, 2, 1, 0};  // each covers the next
    const int secondChain[] = {30, 21, 20, 19, 18};
    // The chain is written from its free end, so each entry covers the one after it: 22 covers 3,
    // 3 covers 2, and so on down to 0.
    for (int i = 0; i < 4; ++i) {
        c[firstChain[i + 1]] = {firstChain[i]};
        c[secondChain[i + 1]] = {secondChain[i]};
    }
    // Each peak has a tip under just one card, then widens. Cards 13 and 16 each cover two cards
    // of the row before.
    c[4] = {6};
    c[6] = {8, 9};
    c[8] = {12, 13};
    c[9] = {13, 14};
    c[5] = {7};
    c[7] = {10, 11};
    c[10] = {15, 16};
    c[11] = {16, 17};
    // The bottom row joins both peaks: 12 lies under 23 and 24, and 17 under 28 and 29.
    for (int j = 0; j <= 5; ++j) c[12 + j] = {23 + j, 24 + j};
    return c;
}

// Rows of 4, 5, 6, 7 and 8 cards, where each card lies under the two nearest cards of the next
// row.
Coverers pyramidRule() {
    Coverers c(30);
    // The first position of each row. In row 3, the last card (j = 6) is 21, covered by 28 and 29.
    const int s[] = {0, 4, 9, 15, 22};
    for (int r = 0; r < 4; ++r)
        for (int j = 0; j < 4 + r; ++j) c[s[r] + j] = {s[r + 1] + j, s[r + 1] + j + 1};
    return c;
}

// The least regular layout, so most groups are written out. No card has more than three coverers,
// and 19 to 23, 30 and 31 have none.
Coverers airplaneRule() {
    Coverers c(32);
    c[2] = {3, 4};
    c[1] = {5, 6};
    c[0] = {7, 8};
    for (int i = 0; i < 6; ++i) c[8 - i] = {10 + i};  // 8 by 10 ... 3 by 15
    c[9] = {17, 26};
    c[10] = {18, 19, 27};
    for (int i = 0; i < 4; ++i) c[11 + i] = {19 + i, 20 + i};
    c[15] = {23, 24, 28};
    c[16] = {25, 29};
    for (int p : {17, 18, 26, 27}) c[p] = {30};
    for (int p : {24, 25, 28, 29}) c[p] = {31};
    return c;
}

// Four separate flowers of eight cards, each a copy shifted by 8. In the second one, 15 is free
// and covers 12, 13 and 14, while 8 waits for 9, 10 and 11.
Coverers flowersRule() {
    Coverers c(32);
    for (int b = 0; b < 32; b += 8) {
        c[b + 4] = c[b + 5] = c[b + 6] = {b + 7};
        c[b + 1] = c[b + 2] = {b + 6};
        c[b + 3] = {b + 4, b + 5};
        c[b] = {b + 1, b + 2, b + 3};
    }
    return c;
}

// Two sheets of three rows by four columns, interleaved row by row: sheet 4 holds 4 to 7, 12 to 15
// and 20 to 23, and sheet 8 holds the rows between and after them.
Coverers gridlockRule() {
    Coverers c(32);
    for (int sheet : {4, 8}) {
        auto at = [sheet](int row, int col) { return sheet + 8 * row + col; };
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) {
                // A card lies under its right neighbour and under the card one row down and one
                // column left. Position 5 is covered by 6 and 12; 7 ends its row, so only 14
                // covers it.
                if (col + 1 < 4) c[at(row, col)].insert(at(row, col + 1));
                if (row + 1 < 3 && col >= 1) c[at(row, col)].insert(at(row + 1, col - 1));
            }
    }
    return c;  // 0-3 and 28-31 stay free
}

// What one layout's table and deal data must contain. The cases fill it by position, so a field
// added in the middle shifts every entry after it.
struct LayoutCase {
    int number;
    std::string name;
    int cardTurnCheck;
    std::function<Coverers()> rule;
    std::vector<int> faceUpAtDeal;  // in the order the deal turns them
    double waitAfterEachCard;
    std::optional<double> waitAfterEachFaceUp;
    bool switchesOffEffectSource2;
    bool logsStockCards;
    std::optional<int> turnsWithNext;
};

const std::vector<LayoutCase>& layoutCases() {
    // Built on the first call, so it does not depend on the order in which global objects are
    // initialised.
    static const std::vector<LayoutCase> cases = {
        {0,
         "Tripeaks",
         28,
         tripeaksRule,
         {18, 19, 20, 21, 22, 23, 24, 25, 26, 27},
         0.024,
         0.05,
         true,
         false,
         std::nullopt},
        {1,
         "Flowers",
         32,
         flowersRule,
         {7, 15, 23, 31},
         0.05,
         std::nullopt,
         false,
         true,
         std::nullopt},
        {2,
         "Pyramid",
         30,
         pyramidRule,
         {22, 23, 24, 25, 26, 27, 28, 29},
         0.05,
         0.05,
         false,
         false,
         std::nullopt},
        {3,
         "Airplane",
         32,
         airplaneRule,
         {19, 20, 21, 22, 23, 30, 31},
         0.05,
         0.05,
         false,
         true,
         std::nullopt},
        {4,
         "Twinpeaks",
         31,
         twinPeaksRule,
         {22, 23, 24, 25, 26, 27, 28, 29, 30},
         0.024,
         0.05,
         true,
         false,
         std::nullopt},
        {5,
         "Gridlock",
         32,
         gridlockRule,
         {0, 1, 2, 3, 23, 27, 28, 29, 30, 31},
         0.024,
         0.05,
         true,
         false,
         23},
    };
    return cases;
}

// GoogleTest picks this up to name the parameter in its messages; without it, a failure would
// print the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class CoveringRules : public testing::TestWithParam<LayoutCase> {};

TEST_P(CoveringRules, TableMatchesTheLayoutsRule) {
    const LayoutCase& expected = GetParam();
    const LayoutData* layout = layouts::layoutByNumber(expected.number);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->number, expected.number);
    EXPECT_EQ(layout->name, expected.name);
    // The rule's list has exactly this many entries, so a wrong count ends the test before the two
    // are compared.
    ASSERT_EQ(layout->cardTurnCheck(), expected.cardTurnCheck);

    const Coverers rule = expected.rule();
    const layouts::CoveringTable& table = layout->table;
    for (int p = 0; p < table.size(); ++p) {
        // Copied into a set because the order of the coverers does not matter here, only which
        // cards they are.
        const std::set<int> coveredBy(table.coveredBy(p).begin(), table.coveredBy(p).end());
        EXPECT_EQ(coveredBy, rule[p]) << "coverers of " << p;
        EXPECT_LE(coveredBy.size(), 3u) << p;

        // The examination list names each covered card once, and only cards the rule
        // says this position covers.
        std::set<int> covers;
        // Turns the rule round: p covers each card whose entry names p. In Tripeaks, 10 stands in
        // the entries of 3 and 4, so it covers those two.
        for (int c = 0; c < table.size(); ++c)
            if (rule[c].contains(p)) covers.insert(c);
        const auto& examined = table.covers(p);
        EXPECT_EQ(std::set<int>(examined.begin(), examined.end()), covers) << "covered by " << p;
        // The set above swallows repeats, so the plain list must also have the same length.
        EXPECT_EQ(examined.size(), covers.size()) << "duplicate in the list of " << p;
    }
}

// As a coverer's number is higher than that of the card under it, no chain of covers can lead back
// to its start, and some card is always free.
TEST_P(CoveringRules, CoverersLieAboveWhatTheyCover) {
    const layouts::CoveringTable& table = layouts::layoutByNumber(GetParam().number)->table;
    for (int p = 0; p < table.size(); ++p)
        for (int coverer : table.coveredBy(p)) EXPECT_GT(coverer, p);
}

// Compared as lists, so the order counts as well as the cards.
TEST_P(CoveringRules, DealTurnsUpExactlyTheUncoveredCardsInOrder) {
    const LayoutData& layout = *layouts::layoutByNumber(GetParam().number);
    EXPECT_EQ(layout.table.uncovered(), GetParam().faceUpAtDeal);
}

// The first two waits are the same for all six layouts; the rest vary. An expected empty optional
// matches only an empty one, not a wait of zero.
TEST_P(CoveringRules, DealParameters) {
    const LayoutCase& expected = GetParam();
    const layouts::DealParameters& deal = layouts::layoutByNumber(expected.number)->deal;
    EXPECT_DOUBLE_EQ(deal.waitBeforeFirstCard, 0.5);
    EXPECT_DOUBLE_EQ(deal.cardFlight, 0.1);
    EXPECT_DOUBLE_EQ(deal.waitAfterEachCard, expected.waitAfterEachCard);
    EXPECT_EQ(deal.waitAfterEachFaceUp, expected.waitAfterEachFaceUp);
    EXPECT_EQ(deal.switchesOffEffectSource2, expected.switchesOffEffectSource2);
    EXPECT_EQ(deal.logsStockCards, expected.logsStockCards);
    EXPECT_EQ(deal.turnsWithNext, expected.turnsWithNext);
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, CoveringRules, testing::ValuesIn(layoutCases()),
                         [](const auto& info) { return info.param.name; });

// Where a card covers two or more, the order in which clearing it examines them decides
// the order of the flips (and of OpenCardList). The rules above fix the sets; these are
// the orders each layout's table gives, for every position that examines several cards.
TEST(ExaminationOrder, MatchesEachLayoutsTable) {
    struct Order {
        int layout;
        int position;
        std::vector<int> examines;
    };
    // The order follows no common rule: Airplane's 19 examines 11 before 10, while its 30 goes
    // upwards. That is why each list is written out.
    const std::vector<Order> orders = {
        {0, 10, {3, 4}},
        {0, 13, {5, 6}},
        {0, 16, {7, 8}},
        {0, 19, {9, 10}},
        {0, 20, {10, 11}},
        {0, 21, {11, 12}},
        {0, 22, {12, 13}},
        {0, 23, {13, 14}},
        {0, 24, {14, 15}},
        {0, 25, {15, 16}},
        {0, 26, {16, 17}},
        {1, 6, {2, 1}},
        {1, 7, {6, 5, 4}},
        {1, 14, {10, 9}},
        {1, 15, {14, 13, 12}},
        {1, 22, {18, 17}},
        {1, 23, {22, 21, 20}},
        {1, 30, {26, 25}},
        {1, 31, {30, 29, 28}},
        {2, 5, {0, 1}},
        {2, 6, {1, 2}},
        {2, 7, {2, 3}},
        {2, 10, {4, 5}},
        {2, 11, {5, 6}},
        {2, 12, {6, 7}},
        {2, 13, {7, 8}},
        {2, 16, {9, 10}},
        {2, 17, {10, 11}},
        {2, 18, {11, 12}},
        {2, 19, {12, 13}},
        {2, 20, {13, 14}},
        {2, 23, {15, 16}},
        {2, 24, {16, 17}},
        {2, 25, {17, 18}},
        {2, 26, {18, 19}},
        {2, 27, {19, 20}},
        {2, 28, {20, 21}},
        {3, 19, {11, 10}},
        {3, 20, {12, 11}},
        {3, 21, {13, 12}},
        {3, 22, {14, 13}},
        {3, 23, {15, 14}},
        {3, 30, {17, 18, 26, 27}},
        {3, 31, {24, 25, 28, 29}},
        {4, 13, {8, 9}},
        {4, 16, {11, 10}},
        {4, 24, {13, 12}},
        {4, 25, {14, 13}},
        {4, 26, {15, 14}},
        {4, 27, {16, 15}},
        {4, 28, {17, 16}},
        {5, 13, {12, 6}},
        {5, 14, {13, 7}},
        {5, 17, {10, 16}},
        {5, 18, {17, 11}},
        {5, 21, {14, 20}},
        {5, 22, {15, 21}},
        {5, 25, {18, 24}},
        {5, 26, {25, 19}},
    };
    // Remembers which positions have an expected order, so that the second loop can find those
    // that were forgotten.
    std::set<std::pair<int, int>> listed;
    for (const Order& o : orders) {
        listed.emplace(o.layout, o.position);
        EXPECT_EQ(layouts::layoutByNumber(o.layout)->table.covers(o.position), o.examines)
            << "layout " << o.layout << " position " << o.position;
    }
    for (int number = 0; number < layouts::kLayoutCount; ++number) {
        const layouts::CoveringTable& table = layouts::layoutByNumber(number)->table;
        for (int p = 0; p < table.size(); ++p)
            if (table.covers(p).size() > 1) {
                // A position that examines several cards but is missing from the list above fails
                // here. Positions with one card or none have no order to check.
                EXPECT_TRUE(listed.contains({number, p}))
                    << "layout " << number << " position " << p;
            }
    }
}

TEST(LayoutCatalog, NumbersOutsideTheSixHaveNoLayout) {
    // The layouts are numbered 0 to 5, so -1 and 6 are the nearest numbers outside on either side.
    for (int number : {-1, 6, 9, 100}) EXPECT_EQ(layouts::layoutByNumber(number), nullptr);
}

TEST(CoveringTable, IgnoresEntriesThatDoNotLieBelowTheirCoverer) {
    // A cover list naming itself, a higher position or a negative one would break the
    // draw-order rule; such entries are dropped rather than trusted.
    const layouts::CoveringTable table({{}, {0, 1, 2, -1}, {1}});
    // Position 1 was given 0, 1, 2 and -1, and only 0 lies below it.
    EXPECT_EQ(table.covers(1), std::vector<int>{0});
    EXPECT_EQ(table.coveredBy(0), std::vector<int>{1});
    EXPECT_EQ(table.coveredBy(1), std::vector<int>{2});
    // Had the 2 been kept, 1 and 2 would cover each other and no card would be free.
    EXPECT_EQ(table.uncovered(), std::vector<int>{2});
}

}  // namespace
