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
    scoreCounter = now(clock);
    isReset = false;
    const int award = incrementorYval;
    scoreKeeperList.push_back(award);
    IncreaseScore(award);
    incrementorYval = ScoreRules::nextAward(award);
}

void ScoreManager::undoDecrementor(bool isTopCard) {
    if (!isTopCard) {
        incrementorYval = ScoreRules::firstAward;
        DecreaseScore(ScoreRules::drawPenalty);
        return;
    }
    if (scoreKeeperList.empty()) return;
    incrementorYval = ScoreRules::firstAward;
    DecreaseScore(ScoreRules::undoPlayCost(scoreKeeperList.back()));
    scoreKeeperList.pop_back();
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

void ScoreManager::IncreaseScore(int val) {
    if (!record) return;
    int& score = record->TripeaksScore;
    score += val;
    incrementorXval = score;
    showScore();
}

void ScoreManager::DecreaseScore(int val) {
    if (!record) return;
    int& score = record->TripeaksScore;
    score = ScoreRules::afterPenalty(score, val);
    incrementorXval = score;
    showScore();
}

void ScoreManager::showScore() {
    if (!record || !hudReference) return;
    hudReference->SetScoreText(std::to_string(record->TripeaksScore));
}
