/*
 * Applies the scoring rules to the record's score and shows the result in the top bar. Plays,
 * penalties and undos all pass through change, which hands a rule the score, the award and the
 * trail together. Update, driven by the clock, lets the award fall back once plays stop.
 */
#include "aids/ScoreManager.h"

#include <string>

#include "platform/Clock.h"
#include "records/GameValues.h"
#include "rules/ScoreRules.h"
#include "screens/topHudReferences.h"

namespace {

float now(const engine::Clock* clock) {
    return clock ? static_cast<float>(clock->time()) : 0.f;
}

}  // namespace

void ScoreManager::init(GameValues& gameRecord, topHudReferences* bar,
                        const engine::Clock& gameClock) {
    record = &gameRecord;
    hudReference = bar;
    clock = &gameClock;
    scoreCounter = now(clock);
    incrementorYval = ScoreRules::firstAward;
}

void ScoreManager::NewGameScore() {
    scoreKeeperList.clear();
    incrementorXval = 0;
    if (record) record->TripeaksScore = 0;
    incrementorYval = ScoreRules::firstAward;
    showScore();
}

void ScoreManager::CardClickedIncrementScore() {
    // Both lines restart the award window: the time it is measured from, and the flag that would
    // otherwise keep Update from acting again.
    scoreCounter = now(clock);
    isReset = false;
    change(ScoreRules::play);
}

void ScoreManager::undoDecrementor(bool isTopCard) {
    if (!isTopCard) {
        change(ScoreRules::penalty);
        return;
    }
    if (scoreKeeperList.empty()) return;
    change(ScoreRules::undoPlay);
}

void ScoreManager::ResetIncrementorValues() {
    incrementorYval = ScoreRules::firstAward;
}

void ScoreManager::Update() {
    if (now(clock) - scoreCounter >= static_cast<float>(scoreInterval) && !isReset) {
        incrementorYval = ScoreRules::firstAward;
        isReset = true;
    }
}

void ScoreManager::change(void (*rule)(ScoreRules::Run)) {
    // Without a record the award and its trail still follow the plays.
    int unrecorded = 0;
    int& score = record ? record->TripeaksScore : unrecorded;
    // The rule works on these three in place, so score already holds the new total below.
    rule({score, incrementorYval, scoreKeeperList});
    if (!record) return;
    incrementorXval = score;
    showScore();
}

// Without a bar the score is still kept, just not shown.
void ScoreManager::showScore() {
    if (!record || !hudReference) return;
    hudReference->SetScoreText(std::to_string(record->TripeaksScore));
}
