// Which cards turn face up when a layout card is played, and face down when that play
// is taken back. (The deal's own bookkeeping of plays and undos is DealStateTest's.)

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/LayoutCatalog.h"

namespace {

using layouts::CoveringTable;

// The number must be that of an existing layout, because the lookup's result is dereferenced at
// once. The cases below use 0 to 5, and the loop over all layouts stays under kLayoutCount.
const CoveringTable& tableOf(int layout) {
    return layouts::layoutByNumber(layout)->table;
}

// Builds the status as one entry per layout card, 1 for cleared and 0 for still on the table.
// Every position in `played` must lie inside the table, since it is used directly as an index.
std::vector<int> statusWith(const CoveringTable& table, const std::vector<int>& played) {
    std::vector<int> status(table.size(), 0);
    for (int p : played) status[p] = 1;
    return status;
}

struct PlayCase {
    int layout;
    std::vector<int> played;  // cleared before (opening) or including the taken-back play
    int position;
    std::vector<int> turned;  // in the order they turn
};

// googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// PlayCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << "layout " << c.layout << " position " << c.position;
}

class Opening : public testing::TestWithParam<PlayCase> {};

// The comparison is of whole vectors, so an extra card, a missing card or a different order fails.
// In Tripeaks, card 3 lies under 9 and 10, and card 4 under 10 and 11: with 9 and 11 gone, playing
// 10 turns {3, 4}, but with only 9 gone it turns {3}.
TEST_P(Opening, TurnsUpWhatThePlayWasTheLastToCover) {
    const PlayCase& c = GetParam();
    const CoveringTable& table = tableOf(c.layout);
    std::vector<int> played = c.played;
    // The play is asked about before and after the deal marks it: the answer is the same.
    EXPECT_EQ(table.turnsOver(statusWith(table, played), c.position), c.turned);
    // Now the played card's own entry is 1 as well. The result must not change, so a caller may
    // ask on either side of marking the play.
    played.push_back(c.position);
    EXPECT_EQ(table.turnsOver(statusWith(table, played), c.position), c.turned);
}

// The order of `turned` belongs to each layout's table and is not always ascending. Flowers' 7
// turns 6, 5, 4, while Airplane's 30 turns 17, 18, 26, 27. Airplane's 23 turns only 14 when 22 is
// gone, and 15 before 14 once 24 and 28 are gone too.
INSTANTIATE_TEST_SUITE_P(
    Cases, Opening,
    testing::Values(
        // Tripeaks
        PlayCase{0, {9, 11}, 10, {3, 4}}, PlayCase{0, {}, 10, {}}, PlayCase{0, {9}, 10, {3}},
        PlayCase{0, {9, 10}, 11, {4}}, PlayCase{0, {3, 4}, 0, {}}, PlayCase{0, {}, 1, {}},
        PlayCase{0, {}, 2, {}}, PlayCase{0, {26}, 27, {17}}, PlayCase{0, {}, 27, {}},
        // Flowers
        PlayCase{1, {}, 7, {6, 5, 4}}, PlayCase{1, {4}, 5, {3}}, PlayCase{1, {}, 6, {2, 1}},
        PlayCase{1, {1, 2}, 3, {0}}, PlayCase{1, {1}, 3, {}}, PlayCase{1, {}, 0, {}},
        PlayCase{1, {}, 8, {}}, PlayCase{1, {}, 16, {}}, PlayCase{1, {}, 24, {}},
        PlayCase{1, {}, 31, {30, 29, 28}},
        // Pyramid
        PlayCase{2, {24, 26}, 25, {17, 18}}, PlayCase{2, {23}, 22, {15}}, PlayCase{2, {}, 22, {}},
        PlayCase{2, {28}, 29, {21}}, PlayCase{2, {}, 29, {}}, PlayCase{2, {}, 0, {}},
        PlayCase{2, {}, 3, {}}, PlayCase{2, {10, 12}, 11, {5, 6}},
        // Airplane
        PlayCase{3, {}, 30, {17, 18, 26, 27}}, PlayCase{3, {}, 31, {24, 25, 28, 29}},
        PlayCase{3, {18}, 19, {}}, PlayCase{3, {18, 19}, 27, {10}}, PlayCase{3, {22}, 23, {14}},
        PlayCase{3, {22, 24, 28}, 23, {15, 14}}, PlayCase{3, {26}, 17, {9}},
        PlayCase{3, {29}, 25, {16}}, PlayCase{3, {}, 10, {8}}, PlayCase{3, {7}, 8, {0}},
        PlayCase{3, {}, 8, {}},
        // Twin Peaks
        PlayCase{4, {}, 22, {3}}, PlayCase{4, {22}, 3, {2}}, PlayCase{4, {22, 3}, 2, {1}},
        PlayCase{4, {22, 3, 2}, 1, {0}}, PlayCase{4, {25, 27}, 26, {15, 14}},
        PlayCase{4, {15, 17}, 16, {11, 10}}, PlayCase{4, {}, 6, {4}}, PlayCase{4, {}, 7, {5}},
        PlayCase{4, {}, 30, {21}},
        // Gridlock
        PlayCase{5, {}, 0, {}}, PlayCase{5, {}, 3, {}}, PlayCase{5, {}, 28, {}},
        PlayCase{5, {}, 31, {}}, PlayCase{5, {}, 23, {22}}, PlayCase{5, {23}, 22, {15, 21}},
        PlayCase{5, {20}, 14, {13, 7}}, PlayCase{5, {}, 14, {7}}, PlayCase{5, {}, 13, {12}},
        PlayCase{5, {7}, 13, {12, 6}}, PlayCase{5, {}, 5, {4}}, PlayCase{5, {}, 9, {8}},
        PlayCase{5, {27}, 26, {25, 19}}));

class Closing : public testing::TestWithParam<PlayCase> {};

// Taking back asks the same question as playing, with the play still marked in the status. The
// cards it names are those that go face down again, so one function serves both directions.
TEST_P(Closing, TurnsDownWhatThePlayHadTurnedUp) {
    const PlayCase& c = GetParam();
    const CoveringTable& table = tableOf(c.layout);
    EXPECT_EQ(table.turnsOver(statusWith(table, c.played), c.position), c.turned);
}

// Airplane's 10 shows the rule from both sides. It lies under 18, 19 and 27, so with all three
// cleared, taking back 19 turns it down. With only 18 and 27 cleared it was never face up, and
// taking back 27 turns nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Closing,
    testing::Values(PlayCase{0, {9, 10, 11}, 10, {3, 4}}, PlayCase{0, {18, 19}, 19, {9}},
                    PlayCase{0, {0}, 0, {}}, PlayCase{1, {15}, 15, {14, 13, 12}},
                    PlayCase{1, {1, 2, 3}, 2, {0}}, PlayCase{2, {4, 5, 6}, 5, {0, 1}},
                    PlayCase{3, {30}, 30, {17, 18, 26, 27}}, PlayCase{3, {18, 19, 27}, 19, {10}},
                    PlayCase{3, {18, 27}, 27, {}}, PlayCase{4, {30}, 30, {21}},
                    PlayCase{4, {22}, 22, {3}}, PlayCase{5, {20, 14}, 14, {13, 7}},
                    PlayCase{5, {14}, 14, {7}}));

// Every card with three coverers, every one of them as the last to go: the card turns
// only when the other two are gone, and turns back when that play is taken back.
TEST(ThreeCoverers, TurnOnlyWithTheLastOfTheThree) {
    int cardsSeen = 0;
    for (int number = 0; number < layouts::kLayoutCount; ++number) {
        const CoveringTable& table = tableOf(number);
        for (int card = 0; card < table.size(); ++card) {
            const std::vector<int>& coverers = table.coveredBy(card);
            // Exactly three coverers leave two in `others`, which the indexing of others[0] and
            // others[1] below relies on.
            if (coverers.size() != 3) continue;
            ++cardsSeen;
            for (int last : coverers) {
                std::vector<int> others;
                for (int c : coverers)
                    if (c != last) others.push_back(c);
                // Looks for this one card instead of comparing the whole result, because `last`
                // may turn other cards in the same play.
                auto turns = [&](const std::vector<int>& played) {
                    const auto t = table.turnsOver(statusWith(table, played), last);
                    return std::ranges::find(t, card) != t.end();
                };
                SCOPED_TRACE("layout " + std::to_string(number) + " card " + std::to_string(card) +
                             " last " + std::to_string(last));
                EXPECT_TRUE(turns(others));
                EXPECT_FALSE(turns({others[0]}));
                EXPECT_FALSE(turns({others[1]}));
                EXPECT_FALSE(turns({}));

                // The status now includes `last` itself, as it stands when the play is about to be
                // taken back.
                const auto down =
                    table.turnsOver(statusWith(table, {others[0], others[1], last}), last);
                EXPECT_NE(std::ranges::find(down, card), down.end());
            }
        }
    }
    // The Airplane's 10 and 15 and the four hearts of Flowers.
    EXPECT_EQ(cardsSeen, 6);
}

// Tripeaks has 28 cards, so -1 and 28 are the nearest positions outside it. Each position is tried
// with nothing cleared and with everything cleared, so the empty answer can't depend on the
// status.
TEST(Guards, PositionsOutsideTheLayoutOrAWrongStatusTurnNothing) {
    const CoveringTable& table = tableOf(0);
    for (int position : {-1, 28, 50, 51, 1000}) {
        EXPECT_TRUE(table.turnsOver(std::vector<int>(28, 0), position).empty()) << position;
        EXPECT_TRUE(table.turnsOver(std::vector<int>(28, 1), position).empty()) << position;
    }
    // Position 10 is valid here, and sizes 27 and 32 even hold an entry for it. It is the length
    // differing from the table's 28 that must give an empty answer.
    for (std::size_t size : {0u, 27u, 32u})
        EXPECT_TRUE(table.turnsOver(std::vector<int>(size, 1), 10).empty()) << size;
}

// Holds for Pyramid's lists only; Flowers lists some of its cards in descending order. Empty and
// one-card lists count as sorted.
TEST(Pyramid, ClearingACardExaminesItsCardsInAscendingOrder) {
    const CoveringTable& table = tableOf(2);
    for (int p = 0; p < table.size(); ++p)
        EXPECT_TRUE(std::ranges::is_sorted(table.covers(p))) << p;
}

}  // namespace
