#include "controller/DealReview.h"

#include <algorithm>
#include <string>

#include "controller/GameScreens.h"
#include "controller/PlayAids.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "records/GameValues.h"
#include "rules/DealState.h"

namespace {

// Between two cards of a shown line, and the shown win's rest before the table clears, at
// the normal animation speed.
constexpr double kShownStep = 0.5;
constexpr double kShownRest = 1.5;

}  // namespace

DealReview::DealReview(gameManagerScript& gm) : gm_(gm) {}

bool DealReview::winningHints() const {
    return gm_.host().preferences.getInt(kWinningHintsKey).value_or(0) == 1;
}

void DealReview::setWinningHints(bool on) {
    gm_.host().preferences.setInt(kWinningHintsKey, on ? 1 : 0);
}

DealSolver& DealReview::solver() {
    if (!solver_) solver_ = std::make_unique<DealSolver>();
    return *solver_;
}

WinnablePrefix DealReview::prefixOfDeal() const {
    std::array<int, DeckOrder::kDeckSize> values{};
    const std::vector<int>& order = gm_.cardPositionSave;
    std::copy_n(order.begin(), std::min(order.size(), values.size()), values.begin());
    return WinnablePrefix(SolverTable::fresh(gm_.gameTempValueSave.layout, values), gm_.UndoList);
}

void DealReview::startAdvice() {
    advice_.reset();
    adviceMoves_ = gm_.UndoList;
    if (DeckOrder::isWholeDeck(gm_.cardPositionSave)) advice_ = prefixOfDeal();
}

std::optional<DealReview::Advice> DealReview::adviceStep() {
    using Kind = WinnablePrefix::Answer::Kind;
    // A move made meanwhile makes the question another one.
    if (!advice_ || gm_.UndoList != adviceMoves_) return Advice{};
    const std::optional<WinnablePrefix::Answer> answer = advice_->step(solver());
    if (!answer) return std::nullopt;
    advice_.reset();
    const int moves = static_cast<int>(adviceMoves_.size());
    if (answer->kind == Kind::neverWinnable) return Advice{Advice::Kind::neverWinnable};
    if (answer->kind != Kind::winnable) return Advice{};
    if (answer->moves < moves) return Advice{Advice::Kind::undo, -1, moves - answer->moves};
    if (answer->line.empty()) return Advice{};
    const int position = answer->line.front();
    return Advice{position < gm_.cardTurnCheck ? Advice::Kind::play : Advice::Kind::draw, position};
}

void DealReview::explainLoss() {
    explaining_.stop();
    lineMoves_.reset();
    line_.clear();
    gm_.gameScreens->showWinningLine(std::nullopt);
    if (!DeckOrder::isWholeDeck(gm_.cardPositionSave)) return;
    explaining_ = gm_.host().start(&gm_.self(), explain());
}

engine::Routine DealReview::explain() {
    using Kind = WinnablePrefix::Answer::Kind;
    WinnablePrefix prefix = prefixOfDeal();
    const int moves = static_cast<int>(gm_.UndoList.size());
    for (;;) {
        if (std::optional<WinnablePrefix::Answer> answer = prefix.step(solver())) {
            if (answer->kind == Kind::winnable && answer->moves < moves) {
                lineMoves_ = answer->moves;
                line_ = answer->line;
                gm_.gameScreens->showWinningLine(answer->moves);
            }
            co_return;
        }
        co_await engine::Engine::wait(0);
    }
}

bool DealReview::backToWinningLine() {
    if (!lineMoves_ || busy()) return false;
    replay_ = gm_.host().start(&gm_.self(), replay(false));
    return true;
}

bool DealReview::showWinningLine() {
    if (!lineMoves_ || busy()) return false;
    replay_ = gm_.host().start(&gm_.self(), replay(true));
    return true;
}

void DealReview::stop() {
    explaining_.stop();
    replay_.stop();
    advice_.reset();
    lineMoves_.reset();
    line_.clear();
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
        gm_.pressForShow(position);
    }
    while (!gm_.motion.settled()) co_await engine::Engine::wait(0);
    co_await engine::Engine::wait(gm_.host().paced(kShownRest));
    gm_.cardRearrangeFN();
    gm_.gameScreens->offerNextDeal();
}
