// The controller's start-up sequence, the choice of layout, the shuffle and the
// set-up of a new deal. Card play, the end of a deal and the records live in
// CardPlay.cpp, DealEnd.cpp and DealSnapshot.cpp.

#include "controller/gameManagerScript.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

#include "controller/DealGrading.h"
#include "controller/DealPicker.h"
#include "controller/DealReview.h"
#include "controller/GameScreens.h"
#include "controller/LayoutModes.h"
#include "controller/PlayAids.h"
#include "controller/WinCelebrations.h"
#include "controller/cardPrefabScript.h"
#include "controller/cardSpinMover.h"
#include "controller/moveScript.h"
#include "platform/Engine.h"
#include "records/DailyRecord.h"
#include "records/DealHistory.h"
#include "records/GameValues.h"
#include "records/GameValuesImp.h"
#include "records/LayoutStatistics.h"
#include "records/PressLog.h"
#include "records/SavedDeal.h"
#include "records/saveDataScript.h"
#include "rules/DealState.h"
#include "rules/DeckOrder.h"
#include "rules/LayoutCatalog.h"
#include "services/AdMobIntrestitialAd.h"

bool gameManagerScript::isHowToPlayFtue = false;

gameManagerScript::gameManagerScript(engine::Engine& engine, engine::SceneObject& self)
    : deal_(std::make_unique<DealState>()),
      dealPicker_(std::make_unique<DealPicker>(engine.preferences, engine.log)),
      grading_(std::make_unique<DealGrading>(engine.background())),
      review_(std::make_unique<DealReview>(*this, engine.background())),
      gameValues_(std::make_unique<GameValues>()),
      gameValuesImp_(std::make_unique<GameValuesImp>()),
      saveData_(std::make_unique<saveDataScript>(engine.storage, engine.log, engine.settings)),
      pressLog_(std::make_unique<PressLog>(engine.storage, engine.log)),
      deal(*deal_),
      dealPicker(*dealPicker_),
      grading(*grading_),
      review(*review_),
      lastCardVAlue(deal.lists().lastCardVAlue),
      gameTempValueSave(*gameValues_),
      gameTempValuesImp(*gameValuesImp_),
      s(*saveData_),
      pressLog(*pressLog_),
      winCheckCounter(deal.lists().winCheckCounter),
      SideCardList(deal.lists().SideCardList),
      OpenCardList(deal.lists().OpenCardList),
      UndoList(deal.lists().UndoList),
      topCardsOpenStatus(deal.lists().topCardsOpenStatus),
      cardPositionSave(deal.lists().cardPositionSave),
      cardTurnCheck(deal.lists().cardTurnCheck),
      engine_(engine),
      self_(self) {
    motion.onSettled = [this] { tableSettled(); };
}

gameManagerScript::~gameManagerScript() {
    engine_.application.removeListener(focusListener_);
    engine_.application.removeListener(quitListener_);
}

void gameManagerScript::Start() {
    // The flag is shared by every controller of the process; a run starts without
    // the first-time panel up, whatever an earlier controller left behind.
    isHowToPlayFtue = false;
    engine_.start(&self_, showSplashScreen());
    ADMobInterstitialObject->Init();
    playAids->initScore();
    gameScreens->initBottomBar();
    savePath = engine_.storage.dataFolder() + "/save.json";
    savePathImp = engine_.storage.dataFolder() + "/save1.json";
    gameTempValueSave = GameValues{};
    gameTempValuesImp = GameValuesImp{};
    // The win panel's leaderboard button reaches the same screen as the settings panel's.
    gameScreens->initPanels([this] { ShowLeaderBoardFn(); });
    if (EndAnimationManagerSCript) {
        EndAnimationManagerSCript->Init([this] { enableRateUsWinPop(); }, *this);
    }
    cardGenerator();
    CardsRef.assign(cards.size(), nullptr);
    loadData();
    checkForUpdation();
    LeaderBoardAuthentication();
    std::copy(cards.begin(), cards.end(), CardsRef.begin());
    AddPossibleLayoutToList();
    gameScreens->initLayoutScreens();
    playAids->initCardEffects();
    injectDependencies();
    setUpTheme();
    setupAudio();
    if (isReplayPossible) {
        ReplayList.insert(ReplayList.end(), gameTempValueSave.replaySaveArray.begin(),
                          gameTempValueSave.replaySaveArray.end());
    }
    dealPicker.restore(ReplayList);
    EnableAutomaticHint();
    // loadData has dropped a saved deal that could not be rebuilt.
    if (gameTempValueSave.saveValue == 1) {
        startDeal(DealStart::resume);
    } else {
        // The deck was made before the record was read: it shows the chosen back now.
        setUpCard();
        gameScreens->detectOrientation(gameTempValueSave.orientation);
        showNewGameOffer();
    }
    gameScreens->initBackground(gameTempValueSave.orientation);
    startRequestedDeal();
}

void gameManagerScript::showNewGameOffer() {
    if (engine_.preferences.hasKey("Game_Installed")) {
        if (auto* animator = gameScreens->NewGameButton().animator()) animator->enabled = true;
    } else {
        gameScreens->NewGamePopOn();
        offerNewGameButtons(false);
    }
    gameScreens->HintButton().addButton().setEnabled(false);
    gameScreens->UndoButton().addButton().setEnabled(false);
}

void gameManagerScript::offerNewGameButtons(bool closeAndReplay) {
    engine::SceneObject& popup = gameScreens->NewGamePop();
    const std::array<std::pair<const char*, bool>, 3> interactive{
        {{"NewDealButton", true},
         {"closeButton", closeAndReplay},
         {"ReplayButton", closeAndReplay}}};
    for (const auto& [name, on] : interactive) {
        if (auto* button = popup.find(name)) button->addButton().setInteractable(on);
    }
}

void gameManagerScript::cardGenerator() {
    const engine::PicturePtr back = cardBack.cardBacks.empty() ? nullptr : cardBack.cardBacks[0];
    for (int v = 0; v < DeckOrder::kDeckSize; ++v) {
        engine::SceneObject& object = engine_.scene.clone(*cardPrefab, CardParent);
        // The template itself stays hidden in the scene; its copies are the deck, lying
        // face down on the deck point until the first deal.
        object.setActive(true);
        object.setWorldPosition(cardPrefab->worldPosition());
        object.setLocalRotation(0);
        object.name = std::to_string(v);
        object.addImage().setPicture(back);
        auto card = std::make_unique<cardPrefabScript>(object);
        card->setCardValue(v);
        card->Start(*this);
        cards.push_back(card.get());
        ownedCards_.push_back(std::move(card));
    }
}

void gameManagerScript::AddPossibleLayoutToList() {
    layoutList.clear();
    for (int entry : gameTempValueSave.layoutsArray) {
        if (entry != GameValues::kLayoutOff) layoutList.push_back(entry);
    }
    if (layoutList.empty()) {
        engine_.log.info("No enabled layout can be dealt; dealing Tripeaks");
        layoutList.push_back(0);
    }
}

void gameManagerScript::changeLayout() {
    const int n = static_cast<int>(layoutList.size());
    int index;
    if (layoutList.front() != 0) {
        index = engine_.random.range(0, n);
    } else {
        index = engine_.random.range(0, 3) == 0 ? 0 : engine_.random.range(0, n);
    }
    gameTempValueSave.layout = layoutList[index];
}

bool gameManagerScript::tableAtRest() const {
    const bool celebrating = EndAnimationManagerSCript && EndAnimationManagerSCript->isPlaying();
    return !dealing_.running() && !winShow_.running() && !celebrating;
}

bool gameManagerScript::refuseDeal(const char* request) const {
    if (tableAtRest()) return false;
    engine_.log.info(
        std::string(request) + " refused: " +
        (dealing_.running() ? "a deal is being dealt" : "the won deal's show is running"));
    return true;
}

bool gameManagerScript::NewGameButtonFN(bool isreplay) {
    return startDeal(isreplay ? DealStart::replay : DealStart::fresh);
}

bool gameManagerScript::startDeal(DealStart how) {
    // Every deal starts here, and only on a table at rest: two deal routines at once would
    // lay two deals over each other on the one set of cards.
    if (refuseDeal(how == DealStart::replay ? "Replay" : "New Deal")) return false;
    if (how == DealStart::resume) {
        // The deal is the saved one before the layout is set up around it (loadData has
        // checked that it is a whole deal of its layout).
        deal.restore(SavedDeal::lists(gameTempValueSave,
                                      layouts::layoutByNumber(gameTempValueSave.layout)->table));
        modeSelector();
        gameScreens->detectOrientation(gameTempValueSave.orientation);
        loadValue();
        setUpCard();
        assert(deal.placementProblem().empty() && "a resumed deal is 52 cards in 52 places");
        grading.begin(DealPicker::freshTable(gameTempValueSave.layout, cardPositionSave),
                      dealPicker.currentGrade());
        return true;
    }
    bool isreplay = how == DealStart::replay;
    ++gameTempValueSave.AdCounter;
    // The replay buttons are only offered with a complete replay order; a replay
    // without one deals a new deal rather than a broken one.
    if (isreplay && !DeckOrder::isWholeDeck(ReplayList)) {
        engine_.log.info("No complete deal to replay; dealing a new one");
        isreplay = false;
    }
    if (!isreplay) {
        // A deal asked for by its number is dealt on the layout of the table.
        if (!dealPicker.hasRequest()) changeLayout();
        ReplayList.clear();
    }
    gameScreens->DisableCanvas();
    // An empty table switches Hint and Undo off (the first start and a closed win or
    // lose panel), and the only other way back on is the bar's New Game button while it
    // asks for attention. The first deal of a fresh installation starts from the New Game
    // popup instead, which left the player without Hint and Undo for that whole deal, so
    // every deal gives them back itself.
    for (engine::SceneObject* aid : {&gameScreens->HintButton(), &gameScreens->UndoButton()})
        aid->addButton().setEnabled(true);
    gameTempValueSave.saveValue = 0;
    playAids->NewGameScore();
    // The layout is chosen by now (a replay and a numbered deal keep the table's).
    if (const layouts::LayoutData* data = layouts::layoutByNumber(gameTempValueSave.layout))
        deal.beginDeal(data->cardTurnCheck());
    gameScreens->canvasAdjust(gameTempValueSave.layout, gameTempValueSave.orientation);
    // A deal abandoned mid-move would otherwise land its flights, flips and shakes
    // on the new table (hiding cards of the new deal, counting old motions), so the
    // cards' tweens end here and nothing is in motion any more.
    const engine::Vec2 deckPoint = cardPrefab->worldPosition();
    for (cardPrefabScript* card : cards) {
        engine::SceneObject& object = card->object();
        engine_.tweener.cancelAll(object);
        object.setActive(true);
        object.setWorldPosition(deckPoint);
        object.setLocalRotation(0);
        object.setLocalScale({1, 1});
        engine::Image& image = object.addImage();
        image.setPicture(backPicture());
        image.raycastTarget = true;
    }
    motion.clear();
    // A press still waiting for a motion of the old deal meant the old table.
    engine_.input.dropHeldPress();
    nudges_.clear();
    for (const engine::RoutineHandle& hide : delayedHides_) hide.stop();
    delayedHides_.clear();
    delayedName_.stop();
    historyLine_.reset();
    review.stop();
    // A deal lost a moment ago has its panel still to come; the new deal takes its place.
    engine_.scheduler.cancelInvoke(&self_, "showLosePop");
    cardShuffle(isreplay);
    grading.begin(DealPicker::freshTable(gameTempValueSave.layout, ReplayList),
                  dealPicker.currentGrade());
    modeSelector();
    playAids->resetTimer();
    moveScriptReference->resetMoves(topHudReferencesScript);
    return true;
}

void gameManagerScript::cardShuffle(bool _isReplay) {
    std::vector<cardPrefabScript*> byValue(CardsRef.begin(), CardsRef.end());
    // A new deal is the shuffle of its deal number (see DealPicker).
    const std::vector<int> newOrder =
        _isReplay ? std::vector<int>{}
                  : dealPicker.newDeal(gameTempValueSave.layout, engine_.random);
    std::vector<int> remaining(DeckOrder::kDeckSize);
    for (int v = 0; v < DeckOrder::kDeckSize; ++v) remaining[v] = v;
    cards.clear();
    for (int index = 0; index < DeckOrder::kDeckSize; ++index) {
        int v;
        if (_isReplay) {
            v = ReplayList[index];
        } else {
            v = newOrder[index];
            ReplayList.push_back(v);
        }
        cardPrefabScript* card = byValue[v];
        cards.push_back(card);
        remaining.erase(std::find(remaining.begin(), remaining.end(), v));
        card->object().setSiblingIndex(index);
        card->object().setActive(true);
        card->button().setEnabled(false);
    }
}

void gameManagerScript::modeSelector() {
    const int layout = gameTempValueSave.layout;
    if (const layouts::LayoutData* data = layouts::layoutByNumber(layout)) {
        layoutString = std::string(data->name);
        LayoutModes::with(
            *this, layout, [this, layout](auto& mode, const LayoutModes::Slots& slots) {
                GameCardPosition = slots;
                mode.InitialSetup(gameTempValueSave.LeftHandMode);
                if (gameTempValueSave.saveValue == 0) {
                    dealing_ = engine_.start(&self_, mode.moveAssignTheCards());
                } else {
                    // A resumed deal is not dealt again: it only announces its layout.
                    delayedName_ = engine_.start(&self_, gameScreens->delayedNameCall(layout));
                }
            });
    }
    cardSpinScript->Init();
    engine_.start(&self_, EnableHelpFtue());
    engine_.start(&self_, AdRequestAfterDelay());
}

void gameManagerScript::injectDependencies() {
    for (int layout = 0; layout < layouts::kLayoutCount; ++layout) {
        LayoutModes::with(*this, layout, [this](auto& mode, auto&) { mode.GameManager = this; });
    }
}

int gameManagerScript::GetCardValueWithPosition(int cardPosition) const {
    return cards[cardPosition]->cardValue();
}

int gameManagerScript::totalWins() const {
    return LayoutStatistics::totalWins(gameTempValueSave, gameTempValuesImp);
}
