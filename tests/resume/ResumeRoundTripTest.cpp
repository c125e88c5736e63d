// A save taken at a random moment of a seeded game (cards may be flying, turning or
// coming back from the open pile) resumes to the table the running game shows once its
// motions have ended, and the two games go on alike under the same further moves.

#include <gtest/gtest.h>

#include <random>

#include "aids/timerScript.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "records/PressLog.h"
#include "resume/RestartableGame.h"
#include "rules/PlayRule.h"

namespace {

// Longer than any motion: a flight (0.5 s), a shake (0.61 s), a delayed hide; long
// enough for the quick-play award to fall back (2 s), which a restart also resets, and
// for the restarted game's splash screen (2.4 s) to go.
constexpr double kSettle = 2.6;
constexpr double kStep = 0.8;

enum class Action { Play, Draw, Undo, Refused, PlayThenDraw };

// One random move of the player, chosen from what `game` offers; returns what was done
// (position, or -1 for Undo) so that the same move can be made in another run.
struct Move {
    Action action;
    int position;
};

std::vector<int> faceUpCards(const gameManagerScript& gm, bool playable) {
    std::vector<int> found;
    for (int p = 0; p < gm.cardTurnCheck; ++p) {
        const cardPrefabScript& card = *gm.cards[p];
        if (gm.topCardsOpenStatus[p] != 0 || !card.button().enabled()) continue;
        const bool plays = gm.checkForPossibleMove(card.cardValue()) != PlayRule::kNotPlayable;
        if (plays == playable) found.push_back(p);
    }
    return found;
}

Move chooseMove(const gameManagerScript& gm, std::mt19937& rng) {
    const std::vector<int> playable = faceUpCards(gm, true);
    const std::vector<int> refused = faceUpCards(gm, false);
    auto any = [&](const std::vector<int>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    };
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    if (kind <= 3 && !playable.empty()) return {Action::Play, any(playable)};
    if (kind == 4 && !gm.UndoList.empty()) return {Action::Undo, -1};
    if (kind == 5 && !refused.empty()) return {Action::Refused, any(refused)};
    if (kind == 6 && !playable.empty() && !gm.SideCardList.empty())
        return {Action::PlayThenDraw, any(playable)};
    if (!gm.SideCardList.empty()) return {Action::Draw, gm.SideCardList.back()};
    if (!playable.empty()) return {Action::Play, any(playable)};
    return {Action::Undo, -1};
}

// Makes the move; returns which of its presses the game took, as bits.
int make(RestartableGame& game, const Move& move) {
    gameManagerScript& gm = game.gm();
    switch (move.action) {
        case Action::Undo:
            return game.press("UndoButton") ? 1 : 0;
        case Action::PlayThenDraw: {
            const int first = game.clickCard(move.position) ? 1 : 0;
            return first |
                   (!gm.SideCardList.empty() && game.clickCard(gm.SideCardList.back()) ? 2 : 0);
        }
        default:
            return game.clickCard(move.position) ? 1 : 0;
    }
}

// The headless dump without the game time, which a restart begins again.
// The game time and the last words said to a screen reader are the run's history, not the
// table's.
nlohmann::json withoutHistory(nlohmann::json dump) {
    dump.erase("time");
    dump["spoken"].erase("announcement");
    return dump;
}

// The dump and the table agree, or the first difference is reported.
void expectSameGame(RestartableGame& resumed, RestartableGame& running, const std::string& when) {
    SCOPED_TRACE(when);
    // The differences as a patch from the running game to the resumed one: short to read.
    ASSERT_EQ(nlohmann::json::diff(withoutHistory(running.dump()), withoutHistory(resumed.dump())),
              nlohmann::json::array());
    ASSERT_EQ(nlohmann::json::diff(running.table(), resumed.table()), nlohmann::json::array());
    // The press log goes on too: the same presses, the saved ones at their own times, and the
    // resume marked where the deal went on.
    const PressLog& log = running.gm().pressLog;
    ASSERT_TRUE(resumed.gm().pressLog.whole());
    std::vector<engine::Press> kept = resumed.gm().pressLog.presses();
    long long last = 0;
    for (const engine::Press& press : kept) {
        EXPECT_GE(press.ms, last);
        last = press.ms;
    }
    std::erase_if(kept,
                  [](const engine::Press& p) { return p.position == engine::Press::kResumed; });
    ASSERT_EQ(kept.size(), log.presses().size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].position, log.presses()[i].position) << "press " << i;
}

}  // namespace

class ResumeRoundTrip : public testing::TestWithParam<int> {};

TEST_P(ResumeRoundTrip, ASaveAtAnyMomentResumesTheSameTableAndPlaysOnAlike) {
    const int layout = GetParam();
    constexpr std::uint32_t kGames = 16;
    for (std::uint32_t seed = 1; seed <= kGames; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed * 7919 + static_cast<std::uint32_t>(layout));
        RestartableGame running(seed);
        running.returningPlayer();
        // Left-handed tables (mirrored stock and open pile) and straight flights too.
        running.gm().gameTempValueSave.LeftHandMode = static_cast<int>(seed % 2);
        running.gm().gameTempValueSave.Animation = seed % 3 == 0 ? 0 : 1;
        running.dealLayout(layout);
        gameManagerScript& gm = running.gm();
        ASSERT_EQ(gm.gameTempValueSave.saveValue, 1) << "the deal was not laid out";
        const int moves = std::uniform_int_distribution<int>(0, 30)(rng);
        for (int m = 0; m < moves && gm.gameTempValueSave.saveValue == 1; ++m) {
            make(running, chooseMove(gm, rng));
            running.advance(kStep);
        }
        if (gm.gameTempValueSave.saveValue != 1) continue;  // that deal ended early
        // The save comes while the last move may still be in motion.
        make(running, chooseMove(gm, rng));
        // Mostly within the first 0.25 s, where flips, draws and undos are still under way.
        const int frames = std::uniform_int_distribution<int>(0, 15)(rng);
        running.advance(frames * RestartableGame::kFrameStep);
        running.app().engine().setFocus(false);

        const std::vector<engine::Press> saved = gm.pressLog.presses();
        RestartableGame resumed(seed, running.dataDir());
        std::vector<engine::Press> resumedLog = resumed.gm().pressLog.presses();
        ASSERT_FALSE(resumedLog.empty()) << ::testing::PrintToString(resumed.log());
        EXPECT_EQ(resumedLog.back().position, engine::Press::kResumed);
        resumedLog.pop_back();
        ASSERT_EQ(resumedLog, saved) << "the presses and times saved";
        // A restart stops the clock until the next move; the running game's clock is
        // stopped alike so that both count the same seconds from here on.
        gm.timerScriptReference->stopTimer();
        gm.timerScriptReference->isTimerRunning = false;
        running.advance(kSettle);
        resumed.advance(kSettle);
        expectSameGame(
            resumed, running,
            "after the resume (" + std::to_string(frames) + " frames after the last move)");

        for (int m = 0; m < 12 && gm.gameTempValueSave.saveValue == 1; ++m) {
            const Move move = chooseMove(gm, rng);
            ASSERT_EQ(make(resumed, move), make(running, move))
                << "move " << m << " kind " << static_cast<int>(move.action) << " at "
                << move.position;
            running.advance(kStep);
            resumed.advance(kStep);
            expectSameGame(resumed, running, "after further move " + std::to_string(m));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, ResumeRoundTrip, testing::Range(0, 6),
                         [](const testing::TestParamInfo<int>& info) {
                             return "layout" + std::to_string(info.param);
                         });
