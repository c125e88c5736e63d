// The two records and the unfinished deal: the snapshot of the deal into the game
// record, writing both files (at the end of a deal, on focus loss and on quit), reading
// them at start-up, and rebuilding a saved deal card for card.

#include <algorithm>
#include <string>
#include <vector>

#include "controller/LayoutModes.h"
#include "controller/PlayAids.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "controller/moveScript.h"
#include "platform/Engine.h"
#include "records/DailyRecord.h"
#include "records/DealHistory.h"
#include "records/GameValuesImp.h"
#include "records/PressLog.h"
#include "records/SavedDeal.h"
#include "records/saveDataScript.h"
#include "rules/CardPositions.h"
#include "rules/ClockRules.h"
#include "rules/DeckOrder.h"
#include "rules/LayoutCatalog.h"

namespace {

// Puts a record index back to 0 when it names no entry, saying so in the log.
void keepInRange(int& index, std::size_t count, const char* field, engine::Log& log) {
    if (index >= 0 && static_cast<std::size_t>(index) < count) return;
    log.info(std::string("Record field ") + field + " = " + std::to_string(index) +
             " is out of range; using 0");
    index = 0;
}

}  // namespace

void gameManagerScript::savedata() {
    // Before the records are read nothing of the player's is there to write, and writing
    // would put default records over the player's files.
    if (!recordsLoaded_) return;
    saveValues();
    // A table that is not one whole deal could never be resumed: writing it would replace
    // the last good save with one the next start has to drop.
    if (gameTempValueSave.saveValue == 1) {
        const layouts::LayoutData* data = layouts::layoutByNumber(gameTempValueSave.layout);
        const std::string problem =
            data ? SavedDeal::problem(gameTempValueSave, data->table)
                 : "layout " + std::to_string(gameTempValueSave.layout) + " does not exist";
        if (!problem.empty()) {
            engine_.log.error("The table is not one whole deal (" + problem +
                              "); the save is refused and the files keep the last one");
            return;
        }
    }
    s.saveBoth(gameTempValueSave, savePath, gameTempValuesImp, savePathImp);
    // The press log goes with the save it belongs to: a resume checks that they agree.
    if (gameTempValueSave.saveValue == 1) {
        pressLog.save(cardPositionSave, engine_.clock.time());
    } else {
        pressLog.discard();
    }
}

void gameManagerScript::saveValues() {
    // A save may come at any moment, also while cards fly, turn or come back from the
    // open pile; the snapshot describes the table those motions are about to leave, so
    // that it can be rebuilt (a drawn card in flight is already the top card).
    DealState::Lists lists = deal.lists();
    if (const layouts::LayoutData* data = layouts::layoutByNumber(gameTempValueSave.layout)) {
        lists = SavedDeal::settled(std::move(lists), data->table);
    }
    const int top = lists.UndoList.empty() ? kOpenPile : lists.UndoList.back();
    GameValues& record = gameTempValueSave;
    record.saveMin = playAids->clockMinutes();
    record.saveSec = playAids->clockSeconds();
    record.saveMoves = moveScriptReference->MoveCounter;
    record.SaveLastCardValue = GetCardValueWithPosition(top);
    record.saveWinCheckCounter = winCheckCounter;
    record.OpenCardSaveArray = std::move(lists.OpenCardList);
    record.SideCardSaveArray = std::move(lists.SideCardList);
    record.UndoSaveArray = std::move(lists.UndoList);
    record.cardPositionSaveArray = std::move(lists.cardPositionSave);
    record.ScoreKeeperArray = playAids->scoreKeeperList();
    record.topCardsOpenStatusSaveArray = std::move(lists.topCardsOpenStatus);
    record.replaySaveArray = ReplayList;
}

void gameManagerScript::loadData() {
    s.recoverBoth(savePath, savePathImp);
    std::optional<GameValues> record = s.LoadData(savePath);
    std::optional<GameValuesImp> second = s.LoadDataWithEnc(savePathImp);
    if (record) {
        gameTempValueSave = *record;
        isReplayPossible = true;
    } else {
        gameTempValueSave = GameValues::firstRun();
        // A fresh installation takes the screen's own shape: a phone held upright (or a
        // window taller than wide) starts in portrait, any other in landscape.
        if (engine_.device.screenHeight() > engine_.device.screenWidth()) {
            gameTempValueSave.orientation = 1;
        }
    }
    // A second record that could be read is kept even without the game record (that
    // one may have been damaged and set aside): its won deals are the player's.
    gameTempValuesImp = second.value_or(GameValuesImp{});
    checkLoadedRecord();
    dealHistory_ = std::make_unique<DealHistory>(engine_.storage, engine_.log);
    dailyRecord_ = std::make_unique<DailyRecord>(engine_.storage, engine_.log);
    // Saving is armed only now, so that no focus change can ever write default records
    // over the player's files.
    recordsLoaded_ = true;
    listenToApplication();
}

void gameManagerScript::checkLoadedRecord() {
    GameValues& record = gameTempValueSave;
    engine::Log& log = engine_.log;
    // Before the layout number is brought into range: a deal saved for a layout that
    // does not exist is no deal of another one.
    if (record.saveValue == 1) {
        // Earlier builds let a resumed clock run on past 60:00; such a deal is still the
        // player's, and its clock resumes where the clock stops.
        if (ClockRules::pastCap(record.saveMin, record.saveSec)) {
            log.info("The saved deal's clock " + ClockRules::text(record.saveMin, record.saveSec) +
                     " is past 60:00; resuming at 60:00");
            record.saveMin = ClockRules::capMinutes;
            record.saveSec = 0;
        }
        const layouts::LayoutData* data = layouts::layoutByNumber(record.layout);
        std::string problem;
        if (data == nullptr) {
            problem = "layout " + std::to_string(record.layout) + " does not exist";
        } else if (!hasLayoutComponent(record.layout)) {
            problem = "layout " + std::to_string(record.layout) + " cannot be played";
        } else {
            problem = SavedDeal::problem(record, data->table);
        }
        if (!problem.empty()) {
            log.info("The saved deal cannot be resumed (" + problem +
                     "); starting without it, statistics and settings kept");
            record.saveValue = 0;
        }
    }
    keepInRange(record.CardFrontValue, cardsFace.size(), "CardFrontValue", log);
    keepInRange(record.CardBackValue, cardBack.cardBacks.size(), "CardBackValue", log);
    keepInRange(
        record.BackgroundValue,
        std::min(backgrounds.BackgroundsLandscpe.size(), backgrounds.BackgoundsProtrait.size()),
        "BackgroundValue", log);
    keepInRange(record.layout, layouts::kLayoutCount, "layout", log);
    bool layoutsValid = record.layoutsArray.size() == layouts::kLayoutCount;
    for (std::size_t i = 0; layoutsValid && i < record.layoutsArray.size(); ++i) {
        const int entry = record.layoutsArray[i];
        layoutsValid = entry == static_cast<int>(i) || entry == GameValues::kLayoutOff;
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

bool gameManagerScript::hasLayoutComponent(int layout) const {
    return LayoutModes::with(*this, layout, [](auto&, auto&) {});
}

void gameManagerScript::loadValue() {
    const GameValues& record = gameTempValueSave;
    // The score goes on from the saved one: every award adds to `TripeaksScore`.
    moveScriptReference->MoveCounter = record.saveMoves;
    playAids->showClock(record.saveMin, record.saveSec);
    moveScriptReference->DisplayScore(std::to_string(record.TripeaksScore));
    std::vector<int>& trail = playAids->scoreKeeperList();
    trail.insert(trail.end(), record.ScoreKeeperArray.begin(), record.ScoreKeeperArray.end());
    // `cards` is still in generation order, so entry v is the card of value v.
    tempList.clear();
    for (int value : cardPositionSave) tempList.push_back(cards[value]);
    cards = tempList;
    // The cards come from a hidden template; a deal shows them when it shuffles, and so
    // does a resume here.
    for (int p = 0; p <= kOpenPile; ++p) {
        cardPrefabScript* card = cards[p];
        card->object().setActive(true);
        card->object().setAsLastSibling();
        card->object().setWorldPosition(GameCardPosition[p]->worldPosition());
        card->setCardPosition(p);
        card->CARDP = p;
        card->setCardValue(cardPositionSave[p]);
        card->CARDV = cardPositionSave[p];
    }
    // The open pile: every card on the slot of 51, face up, only its top shown.
    const engine::Vec2 openPile = GameCardPosition[kOpenPile]->worldPosition();
    std::vector<int> pile{kOpenPile};
    pile.insert(pile.end(), UndoList.begin(), UndoList.end());
    for (int p : pile) {
        engine::SceneObject& object = cards[p]->object();
        object.setWorldPosition(openPile);
        object.addImage().setPicture(facePicture(cards[p]->cardValue()));
        object.setAsLastSibling();
        object.setActive(false);
    }
    cards[deal.openPileTop()]->object().setActive(true);
    layStock(kStockTop);
    for (int value : OpenCardList) {
        cardPrefabScript* card = cards[deal.positionOf(value)];
        card->object().addImage().setPicture(facePicture(value));
        card->button().setEnabled(true);
    }
    // Before the deal can end: a deal lost at once is posted with its presses.
    pressLog.resume(cardPositionSave, record.saveMoves, engine_.clock.time());
    // An empty stock is judged at once: with no card to play, the deal is lost.
    if (SideCardList.empty()) {
        loseCheck();
    } else {
        cards[SideCardList.back()]->button().setEnabled(true);
    }
    playAids->initIdleHint();
}

void gameManagerScript::setUpCard() {
    for (cardPrefabScript* card : cards) card->object().addImage().setPicture(backPicture());
    auto showFace = [this](cardPrefabScript* card) {
        card->object().addImage().setPicture(facePicture(card->cardValue()));
    };
    // The cards are looked up by value on the table itself: while a deal is still being
    // laid out its turned cards are face up but the deal order is not written yet.
    for (int value : OpenCardList) {
        auto it = std::find_if(cards.begin(), cards.end(), [value](const cardPrefabScript* c) {
            return c->cardValue() == value;
        });
        if (it != cards.end()) showFace(*it);
    }
    for (int p : UndoList) showFace(cards[p]);
    // The first open card turns over as the deal is handed to the player, which is when the
    // deal order is written; until then it lies face down with the rest of the deck.
    if (!cardPositionSave.empty()) showFace(cards[kOpenPile]);
}

void gameManagerScript::listenToApplication() {
    if (focusListener_ != 0) return;
    focusListener_ = engine_.application.addFocusListener(
        [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    quitListener_ = engine_.application.addQuitListener([this] { OnApplicationQuit(); });
}

void gameManagerScript::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        engine_.log.info("focus");
        return;
    }
    savedata();
    engine_.log.info("nofocus");
}

void gameManagerScript::OnApplicationQuit() {
    savedata();
}
