// The end of a deal: the win sequence with its statistics, the gathering of the
// stock and the table-cleared show, and the lose test with the lose sequence.

#include <string>

#include "controller/DealGrading.h"
#include "controller/DealPicker.h"
#include "controller/DealReview.h"
#include "controller/GameScreens.h"
#include "controller/PlayAids.h"
#include "controller/WinCelebrations.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "platform/Engine.h"
#include "records/LayoutStatistics.h"
#include "records/PressLog.h"
#include "rules/CardPositions.h"
#include "rules/DealNumber.h"
#include "rules/DealState.h"
#include "rules/PlayRule.h"
#include "services/LeaderBoard.h"

namespace {

constexpr double kGatherDelay = 1.0;
constexpr double kGatherStep = 0.05;
constexpr double kTableClearedShow = 4.25;
constexpr double kLosePanelDelay = 0.5;

}  // namespace

void gameManagerScript::youWinFunction() {
    // Its first step waits, so what follows here comes first.
    winShow_ = engine_.start(&self_, moveRemainingCardsToCenter());
    recordChecks();
    gameTempValueSave.saveValue = 0;
    savedata();
    // After the save that ends the deal on disk: a kill in between can then cost this
    // result, but never post a deal that the next start resumes and ends again.
    reportDealResult(true, recordFinishedDeal(true));
    gameScreens->DisableCanvas();
    playAids->stopTimer();
    reportScoreToLeaderBoard();
    askDealGrade(false);
}

void gameManagerScript::reportDealResult(bool won, const std::optional<CalendarDate>& daily) {
    const std::optional<std::uint32_t> number = dealPicker.current();
    if (!number || DealNumber::order(*number) != cardPositionSave) {
        engine_.log.info("This deal has no deal number; its result is not posted");
        return;
    }
    if (!pressLog.whole()) {
        engine_.log.info("This deal's presses are not all known; its result is not posted");
        return;
    }
    engine::DealResult result;
    result.layout = gameTempValueSave.layout;
    result.deal = *number;
    result.presses = pressLog.presses();
    result.won = won;
    result.score = gameTempValueSave.TripeaksScore;
    result.moves = moveScriptReference->MoveCounter;
    result.seconds = playAids->clockMinutes() * 60 + playAids->clockSeconds();
    if (daily) result.daily = daily->text();
    leaderBoard->ReportResult(result);
}

void gameManagerScript::reportScoreToLeaderBoard() {
    const int total = totalWins();
    if (total > 0 && leaderBoard->IsLoggedIn) leaderBoard->ReportToLeaderBoard(total);
}

void gameManagerScript::recordChecks() {
    GameValues& record = gameTempValueSave;
    ++record.SaveStrek;
    if (auto stats = LayoutStatistics::of(record.layout, record, gameTempValuesImp)) {
        const int stockLeft = static_cast<int>(SideCardList.size());
        ++*stats->wins;
        if (playAids->checkBestTime(*stats->bestMin, *stats->bestSec)) {
            *stats->bestMin = playAids->clockMinutes();
            *stats->bestSec = playAids->clockSeconds();
        }
        if (moveScriptReference->checkBestMove(*stats->bestMoves)) {
            *stats->bestMoves = moveScriptReference->MoveCounter;
        }
        if (*stats->cardsRemaining < stockLeft) *stats->cardsRemaining = stockLeft;
        if (*stats->bestScore < record.TripeaksScore) *stats->bestScore = record.TripeaksScore;
        gameScreens->YouWin(playAids->getTime(), std::to_string(*stats->wins),
                            std::to_string(stockLeft),
                            std::to_string(moveScriptReference->MoveCounter),
                            std::to_string(record.TripeaksScore), layoutString);
    }
    if (record.SaveStrek > record.Beststrek) record.Beststrek = record.SaveStrek;
}

engine::Routine gameManagerScript::moveRemainingCardsToCenter() {
    co_await engine::Engine::wait(kGatherDelay);
    const engine::Vec2 openPile = GameCardPosition[kOpenPile]->worldPosition();
    const std::vector<int> stock = SideCardList;
    for (int position : stock) {
        engine::SceneObject& card = cards[position]->object();
        engine_.tweener.move(card, openPile, kGatherStep);
        card.setAsLastSibling();
        co_await engine::Engine::wait(kGatherStep);
    }
    cardRearrangeFN();
    // The show goes on in the next routine, which ends in the step that opens the win
    // panel (or starts a celebration): from then on the table is at rest again.
    winShow_ = engine_.start(&self_, youWinAnimation());
}

engine::Routine gameManagerScript::youWinAnimation() {
    if (gameTempValueSave.Sound == 1) {
        playAids->playEffect(SoundEffect::WinPanelAnimation);
    }
    WinAnimationClear->setActive(true);
    co_await engine::Engine::wait(kTableClearedShow);
    WinAnimationClear->setActive(false);
    // The celebration hands over to the win panel (or the rate prompt) when it ends.
    if (gameTempValueSave.EndAnimation && EndAnimationManagerSCript) {
        EndAnimationManagerSCript->SelectAndPlayARandomAnimation();
    } else {
        enableRateUsWinPop();
    }
}

void gameManagerScript::enableRateUsWinPop() {
    const int total = totalWins();
    // Without a win (a celebration played on its own) there is nothing to rate yet.
    const bool rateTime = total > 0 && rateUsInterval != 0 && total % rateUsInterval == 0;
    // A rate prompt that cannot be shown leaves the win panel to stand in for it.
    // The deal has ended: the panel that says so takes the place of the New Game choices.
    gameScreens->closeDealChoices();
    if (rateTime && !gameTempValueSave.Rated && gameScreens->showRatePrompt()) return;
    gameScreens->showDealFacts(DealPicker::withGrade(dealFactsText(), grading.grade()), {});
    gameScreens->YouwinPopPanelOn();
}

bool gameManagerScript::loseCheckerFunction() const {
    return deal.playablePositions().empty();
}

void gameManagerScript::tableSettled() {
    // Only a table at rest can be judged: a card still flying may change the top, and a
    // card still turning over is not yet among the face-up cards it may be played from.
    if (SideCardList.empty() && !deal.cleared()) loseCheck();
}

void gameManagerScript::loseCheck() {
    // A deal ends once: after a win or a loss (saveValue 0) nothing is tested again.
    if (gameTempValueSave.saveValue != 1 || !loseCheckerFunction()) return;
    gameTempValueSave.SaveStrek = 0;
    loseCountCheck();
    gameScreens->DisableCanvas();
    gameTempValueSave.saveValue = 0;
    savedata();
    reportDealResult(false, recordFinishedDeal(false));
    playAids->stopTimer();
    engine_.scheduler.invoke(&self_, "showLosePop", kLosePanelDelay, [this] { showLosePop(); });
}

void gameManagerScript::loseCountCheck() {
    if (auto stats =
            LayoutStatistics::of(gameTempValueSave.layout, gameTempValueSave, gameTempValuesImp)) {
        ++*stats->losses;
    }
}

void gameManagerScript::showLosePop() {
    cardRearrangeFN();
    gameScreens->closeDealChoices();
    gameScreens->showDealFacts(DealPicker::withGrade(dealFactsText(), grading.grade()), {});
    gameScreens->YouLoosePopOn();
    askDealGrade(true);
    review.explainLoss();
}

void gameManagerScript::showEndedTable() {
    for (int p = 0; p <= kOpenPile; ++p) cards[p]->object().setActive(true);
    // Of the open pile only its top shows.
    for (int p : UndoList) cards[p]->object().setActive(false);
    cards[kOpenPile]->object().setActive(false);
    cards[deal.openPileTop()]->object().setActive(true);
    layCardsOnSlots();
    cardsOffSlots_ = false;
}

void gameManagerScript::takeBackEndedDeal() {
    gameTempValueSave.saveValue = 1;
    for (engine::SceneObject* aid : {&gameScreens->HintButton(), &gameScreens->UndoButton()})
        aid->addButton().setEnabled(true);
    playAids->resumeClock();
    playAids->ResetAutomaticHint();
}

void gameManagerScript::askDealGrade(bool verdictToo) {
    // Decided beside the game since the deal began: the panel opens at once and the lines
    // follow when the answer is in.
    grading.whenDecided([this, verdictToo](DealGrade grade) {
        gameScreens->showDealFacts(
            DealPicker::withGrade(dealFactsText(), grade),
            verdictToo ? DealPicker::verdictLine(verdictOf(grade)) : std::string{});
    });
}

void gameManagerScript::cardRearrangeFN() {
    for (cardPrefabScript* card : cards) card->object().setActive(false);
}
