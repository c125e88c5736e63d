// The end of a deal under presses at awkward moments: the last draw and a play in flight
// together, a card pressed during the last draw's flight (it waits for the drawn card),
// Undo pressed while cards fly. Whatever the timing, a deal that ends records exactly one
// result, the one the table really shows, and shows that result's panel only.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/gameManagerScript.h"
#include "game/DealInvariants.h"
#include "game/DesignedDeals.h"
#include "records/GameValues.h"
#include "records/GameValuesImp.h"
#include "support/GameHarness.h"

namespace {

enum class Result { none, win, loss };

// Card 9 lies under 18 and 19 only, so playing both uncovers it.
constexpr int kUnderBoth = 9;
constexpr int kLastStockCard = 28;

// A Tripeaks deal for the losing sequences. After the first 22 draws the top is a 0; 18
// is a 1 and 19 a 2 (playable one after the other), the last stock card a 9, and the
// rest of the bottom row 5s, 6s and 7s, which nothing of that reaches. `underBothRank`
// is the card that playing 18 and 19 turns up: a 3 goes on the 2, an 8 does not.
std::vector<int> lastDrawDeal(int underBothRank) {
    DeckByRank deck;
    std::vector<int> deal(52, -1);
    deal[51] = deck.take(11);
    deal[29] = deck.take(0);
    deal[kLastStockCard] = deck.take(9);
    deal[18] = deck.take(1);
    deal[19] = deck.take(2);
    deal[kUnderBoth] = deck.take(underBothRank);
    const int far[] = {5, 6, 7};
    for (int p = 20; p <= 27; ++p) deal[p] = deck.take(far[p % 3]);
    deck.dealRest(deal);
    return deal;
}

struct Press {
    double at;  // seconds after the sequence starts
    int card;   // a position, or kUndo
};
constexpr int kUndo = -1;

struct Sequence {
    const char* name;
    bool winDeal;
    int underBothRank;           // losing deal only
    std::vector<int> before;     // plays (0.7 s apart) after the 22 draws
    std::vector<Press> presses;  // the timed part
    Result result;

    friend void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }
};

std::vector<int> allButLastOfTheRun() {
    std::vector<int> order = tripeaksClearingOrder();
    order.pop_back();
    return order;
}

constexpr int kLastOfTheRun = 2;

const Sequence kSequences[] = {
    // The last layout card waits for the drawn card, which it does not fit; the Undo
    // pressed while it waits is dropped.
    {"LastDrawThenTheLastLayoutCardWhichWaitsForIt",
     true,
     0,
     allButLastOfTheRun(),
     {{0, kLastStockCard}, {0.1, kLastOfTheRun}, {0.15, kUndo}},
     Result::loss},
    {"PlayTheLastLayoutCardThenDraw",
     true,
     0,
     allButLastOfTheRun(),
     {{0, kLastOfTheRun}, {0.05, kLastStockCard}, {0.3, kUndo}},
     Result::win},
    {"PlayThenTheLastDrawLandsFirst",
     false,
     8,
     {},
     {{0, 18}, {0.05, kLastStockCard}, {0.3, kUndo}},
     Result::loss},
    {"LastDrawThenACardPressedDuringItsFlight",
     false,
     8,
     {18},
     {{0, kLastStockCard}, {0.1, 19}, {0.15, kUndo}},
     Result::loss},
    // The uncovered 8 waits for the drawn 9 and fits it: the landing does not lose.
    {"LastDrawThenACardThatWaitsForItAndFits",
     false,
     8,
     {18, 19},
     {{0, kLastStockCard}, {0.1, kUnderBoth}},
     Result::none},
    // The 2 waits for the drawn 9 and does not fit it: lost as it lands, and the Undo
    // after the loss changes nothing.
    {"ACardThatDoesNotFitTheLastDrawThenUndo",
     false,
     3,
     {18},
     {{0, kLastStockCard}, {0.17, 19}, {1.5, kUndo}},
     Result::loss},
};

class DealEndTiming : public testing::TestWithParam<Sequence> {};

TEST_P(DealEndTiming, EndsOnceWithTheResultTheTableShows) {
    const Sequence& s = GetParam();
    GameHarness game;
    game.dealLayout(0);
    // A winning deal's run starts on the 22nd card drawn (position 29).
    game.dealOrder(s.winDeal ? winnableDeal(29) : lastDrawDeal(s.underBothRank));
    gameManagerScript& gm = game.gm();
    gm.gameTempValueSave.EndAnimation = false;  // the win panel follows the banner at once
    for (int draw = 0; draw < 22; ++draw) {
        ASSERT_TRUE(game.clickCard(gm.SideCardList.back()));
        game.advance(0.3);
    }
    for (int p : s.before) {
        ASSERT_TRUE(game.clickCard(p)) << "play " << p;
        game.advance(0.7);
    }
    ASSERT_EQ(gm.gameTempValueSave.saveValue, 1);

    double now = 0;
    for (const Press& press : s.presses) {
        game.advance(press.at - now);
        now = press.at;
        if (press.card == kUndo) {
            game.press("UndoButton");
        } else {
            game.clickCard(press.card);
        }
    }
    bool winPanel = false;
    bool losePanel = false;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        game.advance(GameHarness::kFrameStep);
        winPanel = winPanel || game.active("YouWinPop");
        losePanel = losePanel || game.active("GameOVerPop");
    }

    const GameValues& record = gm.gameTempValueSave;
    const int wins = gm.gameTempValuesImp.TotalWin;
    EXPECT_EQ(wins, s.result == Result::win ? 1 : 0);
    EXPECT_EQ(record.loseCount, s.result == Result::loss ? 1 : 0);
    EXPECT_EQ(record.SaveStrek, wins);
    EXPECT_EQ(winPanel, s.result == Result::win);
    EXPECT_EQ(losePanel, s.result == Result::loss);
    EXPECT_EQ(record.saveValue, s.result == Result::none ? 1 : 0);

    // What the table itself says, judged from scratch.
    const bool cleared = gm.winCheckCounter == gm.cardTurnCheck;
    const bool stuck = gm.SideCardList.empty() &&
                       std::none_of(gm.OpenCardList.begin(), gm.OpenCardList.end(), [&](int value) {
                           const int apart = (value % 13 - gm.lastCardVAlue % 13 + 13) % 13;
                           return apart == 1 || apart == 12;
                       });
    EXPECT_EQ(cleared, s.result == Result::win);
    EXPECT_EQ(!cleared && stuck, s.result == Result::loss);
    if (s.result == Result::none) {
        EXPECT_EQ(dealInvariantViolation(gm), "");
    }

    // The files say the same.
    std::ifstream file(game.dataDir() / "save.json");
    if (s.result != Result::none) {
        const nlohmann::json saved = nlohmann::json::parse(file);
        EXPECT_EQ(saved.at("loseCount"), record.loseCount);
        EXPECT_EQ(saved.at("saveValue"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AroundTheLastCards, DealEndTiming, testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
