/*
 * Turns solver answers about the moves in `UndoList` into hints during play and into a way back
 * after a loss. Advice and loss questions each have their own solver, but both go through `ask`,
 * which starts from what `knownOf` can reuse and stores what the answer learned. The hint side is
 * started by `startAdvice` and then polled through `advice`. The loss side waits for the grade,
 * keeps the found move count and line, and hands them to the `replay` coroutine, whose handle
 * makes `busy` true. `stop` drops both sides and the shared knowledge, which holds for one deal
 * only.
 */
#include "controller/DealReview.h"

#include <algorithm>
#include <array>
#include <string>

#include "controller/DealGrading.h"
#include "controller/GameScreens.h"
#include "controller/PlayAids.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "records/GameValues.h"
#include "rules/DealGrade.h"
#include "rules/DealState.h"

namespace {

// Between two cards of a shown line, and the shown win's rest before the table clears, at
// the normal animation speed.
constexpr double kShownStep = 0.5;
constexpr double kShownRest = 1.5;

}  // namespace

DealReview::DealReview(gameManagerScript& gm, engine::BackgroundWork& work)
    : gm_(gm), adviceSolver_(work), lossSolver_(work) {}

bool DealReview::winningHints() const {
    // A missing key or any value other than 1 reads as off.
    return gm_.host().preferences.getInt(kWinningHintsKey).value_or(0) == 1;
}

void DealReview::setWinningHints(bool on) {
    gm_.host().preferences.setInt(kWinningHintsKey, on ? 1 : 0);
}

// Carries the last answer over to `moves`. A table is the same one only while the moves before it
// agree, so a stored count is kept only if it lies within the shared beginning of both lists.
WinnablePrefix::Known DealReview::knownOf(const std::vector<int>& moves) const {
    const auto shared = static_cast<int>(
        std::mismatch(knownMoves_.begin(), knownMoves_.end(), moves.begin(), moves.end()).first -
        knownMoves_.begin());
    WinnablePrefix::Known known;
    if (known_.winnable && *known_.winnable <= shared) {
        known.winnable = known_.winnable;
        known.line = known_.line;
    }
    // Moves along a known winning line stay on it.
    if (known.winnable && known.line) {
        const std::vector<int>& line = *known.line;
        auto followed = static_cast<std::size_t>(*known.winnable);
        std::size_t along = 0;
        while (followed < moves.size() && along < line.size() && moves[followed] == line[along]) {
            ++followed;
            ++along;
        }
        known.winnable = static_cast<int>(followed);
        known.line =
            std::vector<int>(line.begin() + static_cast<std::ptrdiff_t>(along), line.end());
    }
    if (known_.lost && *known_.lost <= shared) known.lost = known_.lost;
    // The deal's start, from its grade.
    const Verdict start = verdictOf(gm_.grading.grade());
    // The grade only fills a gap, so a later winnable table found above is not replaced by move 0.
    // It brings no line with it.
    if (!known.winnable && start == Verdict::Winnable) known.winnable = 0;
    if (!known.lost && start == Verdict::NotWinnable) known.lost = 0;
    return known;
}

void DealReview::ask(BackgroundSolver& solver, Answered then) {
    std::array<int, DeckOrder::kDeckSize> values{};
    // Reads a full deck from `cardPositionSave`, so callers check `isWholeDeck` first.
    std::copy_n(gm_.cardPositionSave.begin(), values.size(), values.begin());
    const std::vector<int>& moves = gm_.UndoList;
    WinnablePrefix prefix(SolverTable::fresh(gm_.gameTempValueSave.layout, values), moves,
                          WinnablePrefix::kDefaultStepBudget, knownOf(moves));
    // The callback holds its own copy of the moves: `known_` must be paired with the moves that
    // were asked about, even if the player has moved on since.
    solver.lastWinnable(std::move(prefix),
                        [this, moves, then = std::move(then)](const WinnablePrefix::Answer& answer,
                                                              const WinnablePrefix::Known& known) {
                            knownMoves_ = moves;
                            known_ = known;
                            then(answer);
                        });
}

void DealReview::startAdvice() {
    advice_.reset();
    adviceMoves_ = gm_.UndoList;
    if (!DeckOrder::isWholeDeck(gm_.cardPositionSave)) {
        // An answer of kind `none` is set at once, so `advice` does not report a question as still
        // pending.
        advice_ = Advice{};
        return;
    }
    ask(adviceSolver_,
        [this](const WinnablePrefix::Answer& answer) { advice_ = adviceOf(answer); });
}

std::optional<DealReview::Advice> DealReview::advice() const {
    // A move made meanwhile makes the question another one.
    if (gm_.UndoList != adviceMoves_ || (!advice_ && !adviceSolver_.asking())) return Advice{};
    return advice_;
}

DealReview::Advice DealReview::adviceOf(const WinnablePrefix::Answer& answer) const {
    using Kind = WinnablePrefix::Answer::Kind;
    const int moves = static_cast<int>(adviceMoves_.size());
    if (answer.kind == Kind::neverWinnable) return Advice{Advice::Kind::neverWinnable};
    if (answer.kind != Kind::winnable) return Advice{};
    // With 14 moves made and the last winnable table after 11, the advice is 3 undos.
    if (answer.moves < moves) return Advice{Advice::Kind::undo, -1, moves - answer.moves};
    if (answer.line.empty()) return Advice{};
    const int position = answer.line.front();
    // Positions below `cardTurnCheck` are layout cards; the others mean a draw.
    return Advice{position < gm_.cardTurnCheck ? Advice::Kind::play : Advice::Kind::draw, position};
}

void DealReview::explainLoss() {
    lossSolver_.cancel();
    lineMoves_.reset();
    line_.clear();
    gm_.gameScreens->showWinningLine(std::nullopt);
    if (!DeckOrder::isWholeDeck(gm_.cardPositionSave)) return;
    // The grade says whether the deal's start can be won: the search need not ask again.
    gm_.grading.whenDecided([this](DealGrade) {
        const auto moves = static_cast<int>(gm_.UndoList.size());
        ask(lossSolver_, [this, moves](const WinnablePrefix::Answer& answer) {
            // A table still winnable after the last move leaves nothing to go back to, so only an
            // earlier one is offered.
            if (answer.kind != WinnablePrefix::Answer::Kind::winnable || answer.moves >= moves)
                return;
            lineMoves_ = answer.moves;
            line_ = answer.line;
            gm_.gameScreens->showWinningLine(answer.moves);
        });
    });
}

bool DealReview::backToWinningLine() {
    if (!lineMoves_ || busy()) return false;
    // The handle is kept so that `busy` refuses a second start and `stop` can end the routine.
    replay_ = gm_.host().start(&gm_.self(), replay(false));
    return true;
}

bool DealReview::showWinningLine() {
    if (!lineMoves_ || busy()) return false;
    replay_ = gm_.host().start(&gm_.self(), replay(true));
    return true;
}

void DealReview::stop() {
    adviceSolver_.cancel();
    lossSolver_.cancel();
    replay_.stop();
    advice_.reset();
    adviceMoves_.clear();
    lineMoves_.reset();
    line_.clear();
    // Both go together: with the moves alone cleared, a count of 0 would still pass the test in
    // `knownOf` and carry the old deal's verdict into the next one.
    knownMoves_.clear();
    known_ = {};
}

engine::Routine DealReview::replay(bool thenShow) {
    const auto moves = static_cast<std::size_t>(*lineMoves_);
    const std::vector<int> line = line_;
    // The panel asked once; the table answers for itself from here on.
    lineMoves_.reset();
    gm_.host().log.info((thenShow ? "Showing a winning line from move " : "Back to move ") +
                        std::to_string(moves));
    gm_.showEndedTable();
    gm_.gameScreens->EnableCanvas();
    // Until the table is the player's again, only New Game (and the panels) take presses:
    // the cards take none while the deal is not in play, Hint and Undo none while off.
    for (engine::SceneObject* aid :
         {&gm_.gameScreens->HintButton(), &gm_.gameScreens->UndoButton()})
        aid->addButton().setEnabled(false);
    // An undone card leaves the pile's list when it lands: count once the table is at rest.
    for (;;) {
        while (!gm_.motion.settled()) co_await engine::Engine::wait(0);
        // Tested again after each landing: from 20 moves back to 17 takes three undos, and none is
        // made if the count is already reached.
        if (gm_.UndoList.size() <= moves) break;
        gm_.playAids->undoButtonFunction();
    }
    if (!thenShow) {
        gm_.takeBackEndedDeal();
        co_return;
    }
    for (int position : line) {
        co_await engine::Engine::wait(gm_.host().paced(kShownStep));
        while (!gm_.motion.settled()) co_await engine::Engine::wait(0);
        // Each press waits for the pause and for all motion to end, since the next position in the
        // line assumes the table the previous one left.
        gm_.pressForShow(position);
    }
    while (!gm_.motion.settled()) co_await engine::Engine::wait(0);
    co_await engine::Engine::wait(gm_.host().paced(kShownRest));
    gm_.cardRearrangeFN();
    gm_.gameScreens->offerNextDeal();
}
