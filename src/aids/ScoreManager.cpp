#include "aids/ScoreManager.h"

#include <string>

#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "rules/ScoreRules.h"
#include "screens/topHudReferences.h"

namespace {

float now(const gameManagerScript* gm) {
    return gm ? static_cast<float>(gm->host().clock.time()) : 0.f;
}

}  // namespace

void ScoreManager::init(gameManagerScript* gameManagerReference) {
    gameManager = gameManagerReference;
    scoreCounter = now(gameManagerReference);
    incrementorYval = ScoreRules::firstAward;
}

void ScoreManager::NewGameScore() {
    scoreKeeperList.clear();
    incrementorXval = 0;
    if (gameManager) gameManager->gameTempValueSave.TripeaksScore = 0;
    incrementorYval = ScoreRules::firstAward;
    showScore();
}

void ScoreManager::CardClickedIncrementScore() {
    scoreCounter = now(gameManager);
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
    if (now(gameManager) - scoreCounter >= static_cast<float>(scoreInterval) && !isReset) {
        incrementorYval = ScoreRules::firstAward;
        isReset = true;
    }
}

void ScoreManager::IncreaseScore(int val) {
    if (!gameManager) return;
    int& score = gameManager->gameTempValueSave.TripeaksScore;
    score += val;
    incrementorXval = score;
    showScore();
}

void ScoreManager::DecreaseScore(int val) {
    if (!gameManager) return;
    int& score = gameManager->gameTempValueSave.TripeaksScore;
    score = ScoreRules::afterPenalty(score, val);
    incrementorXval = score;
    showScore();
}

void ScoreManager::showScore() {
    if (!gameManager || !gameManager->topHudReferencesScript) return;
    gameManager->topHudReferencesScript->SetScoreText(
        std::to_string(gameManager->gameTempValueSave.TripeaksScore));
}
