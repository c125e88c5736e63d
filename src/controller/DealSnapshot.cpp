// The two records: the snapshot of the deal into the game record, writing both
// files, and reading them at start-up.

#include <algorithm>
#include <string>
#include <vector>

#include "aids/ScoreManager.h"
#include "aids/timerScript.h"
#include "controller/DeckOrder.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "platform/Engine.h"

void gameManagerScript::savedata() {
    saveValues();
    s.SaveDataWithEnc(gameTempValuesImp, savePathImp);
    s.SaveData(gameTempValueSave, savePath);
}

void gameManagerScript::saveValues() {
    GameValues& record = gameTempValueSave;
    record.saveMin = timerScriptReference->Min;
    record.saveSec = timerScriptReference->Sec;
    record.saveMoves = moveScriptReference->MoveCounter;
    record.SaveLastCardValue = GetCardValueWithPosition(openPileTop());
    record.saveWinCheckCounter = winCheckCounter;
    record.OpenCardSaveArray = OpenCardList;
    record.SideCardSaveArray = SideCardList;
    record.UndoSaveArray = UndoList;
    record.cardPositionSaveArray = cardPositionSave;
    record.ScoreKeeperArray = scoreManagerScript->scoreKeeperList;
    record.topCardsOpenStatusSaveArray = topCardsOpenStatus;
    record.replaySaveArray = ReplayList;
}

void gameManagerScript::loadData() {
    std::optional<GameValues> record = s.LoadData(savePath);
    std::optional<GameValuesImp> second = s.LoadDataWithEnc(savePathImp);
    if (record) {
        gameTempValueSave = *record;
        isReplayPossible = true;
        gameTempValuesImp = second.value_or(GameValuesImp{});
    } else {
        gameTempValueSave = GameValues::firstRun();
        gameTempValuesImp = GameValuesImp{};
    }
    checkLoadedRecord();
}

namespace {

// Puts a record index back to 0 when it names no entry, saying so in the log.
void keepInRange(int& index, std::size_t count, const char* field, engine::Log& log) {
    if (index >= 0 && static_cast<std::size_t>(index) < count) return;
    log.info(std::string("Record field ") + field + " = " + std::to_string(index) +
             " is out of range; using 0");
    index = 0;
}

}  // namespace

void gameManagerScript::checkLoadedRecord() {
    GameValues& record = gameTempValueSave;
    engine::Log& log = engine_.log;
    keepInRange(record.CardFrontValue, cardsFace.size(), "CardFrontValue", log);
    keepInRange(record.CardBackValue, cardBack.cardBacks.size(), "CardBackValue", log);
    keepInRange(
        record.BackgroundValue,
        std::min(backgrounds.BackgroundsLandscpe.size(), backgrounds.BackgoundsProtrait.size()),
        "BackgroundValue", log);
    keepInRange(record.layout, 6, "layout", log);
    bool layoutsValid = record.layoutsArray.size() == 6;
    for (std::size_t i = 0; layoutsValid && i < record.layoutsArray.size(); ++i) {
        const int entry = record.layoutsArray[i];
        layoutsValid = entry == static_cast<int>(i) || entry == 9;
    }
    if (!layoutsValid) {
        log.info("Record field layoutsArray is damaged; enabling all six layouts");
        record.layoutsArray = {0, 1, 2, 3, 4, 5};
    }
    // A replay order that is not the whole deck once over cannot be dealt.
    if (!record.replaySaveArray.empty() && !DeckOrder::isWholeDeck(record.replaySaveArray)) {
        log.info("Record field replaySaveArray is not a whole deck; no replay offered");
        record.replaySaveArray.clear();
    }
}
