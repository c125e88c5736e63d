#pragma once
// The game controller: owns the 52 card objects, the state of the current deal and
// the two records, and names every component of the scene in its fields. It runs the
// start-up sequence, deals (choosing the layout, shuffling or replaying, handing over to
// the layout's deal routine), handles every card click and ends a deal with a win or a
// loss.
//
// Positions: 0 .. cardTurnCheck-1 are layout cards, cardTurnCheck .. 50 the stock
// (50 its top at the deal), 51 the first open-pile card and the place where played
// cards come to rest. After a shuffle `cards[p]` is the card at position p for the
// whole deal.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/BackGrounds.h"
#include "controller/CardBacks.h"
#include "controller/CardFaces.h"
#include "platform/RoutineHandle.h"
#include "platform/TweenHandle.h"
#include "rules/CalendarDate.h"
#include "rules/DealGrade.h"
#include "rules/LayoutGeometry.h"
#include "rules/MotionTracker.h"

namespace engine {
class Engine;
class Routine;
class SceneObject;
}  // namespace engine

// The deal, the deal picker (with its solver), the records and their file reader are held
// behind pointers, so that what changes in them rebuilds only the files that use them.
class DealState;
class DealPicker;
class DealGrading;
class DealReview;
struct GameValues;
struct GameValuesImp;
class saveDataScript;
class DealHistory;
class DailyRecord;
class PressLog;
class cardPrefabScript;
class PlayAids;
class GameScreens;
class TripeaksMode;
class FlowerMode;
class PyramidMode;
class AirplaneMode;
class TwinPeaksMode;
class GridMode;
class moveScript;
class timerScript;
class canvasReferences;
class topHudReferences;
class orientationDetector;
class cardSpinMover;
class downHudReference;
class undoScript;
class ScoreManager;
class AutoHintScript;
class popUpsHandler;
class AudioManager;
class hintScript;
class CardEffectsManager;
class BgInteraction;
class LayoutsPopManager;
class LayoutNameManager;
class WinCelebrations;
class AdMobIntrestitialAd;
class LeaderBoard;

class gameManagerScript {
  public:
    /// `self` is the main scene object the controller and its sibling components sit
    /// on (it owns the controller's routines). Both must outlive the controller. The
    /// file reader `s` is made here from the engine's storage, log and settings.
    gameManagerScript(engine::Engine& engine, engine::SceneObject& self);
    ~gameManagerScript();
    gameManagerScript(const gameManagerScript&) = delete;
    gameManagerScript& operator=(const gameManagerScript&) = delete;

  private:
    // What the references below name; declared first, so that they are made first.
    std::unique_ptr<DealState> deal_;
    std::unique_ptr<DealPicker> dealPicker_;
    std::unique_ptr<DealGrading> grading_;
    std::unique_ptr<DealReview> review_;
    std::unique_ptr<GameValues> gameValues_;
    std::unique_ptr<GameValuesImp> gameValuesImp_;
    std::unique_ptr<saveDataScript> saveData_;
    std::unique_ptr<PressLog> pressLog_;

  public:
    /// The lists of the deal, and the only code that changes them; the deal's fields below
    /// are read-only views of it.
    DealState& deal;
    /// Deal numbers and the winnable-deals choice, kept in the preference store.
    DealPicker& dealPicker;
    /// The grade of the deal in play, worked out once as it begins.
    DealGrading& grading;
    /// The solver beside the player: hints that win, and the lose panel's winning line.
    DealReview& review;
    /// The play aids and the screens around the table, which sit above the controller;
    /// every request the controller makes of them goes through these two (the scene
    /// implements them). The component fields below record the scene's wiring.
    PlayAids* playAids = nullptr;
    GameScreens* gameScreens = nullptr;

    // ---- fields, in declaration order ------------------------------------------
    /// The card objects; entry p is the card at position p once a deal is shuffled.
    std::vector<cardPrefabScript*> cards;
    /// The card objects in generation order (entry v has value v); never reordered.
    std::vector<cardPrefabScript*> CardsRef;
    /// Value of the open pile's top card (see DealState).
    const int& lastCardVAlue;
    TripeaksMode* TripeaksModeScript = nullptr;
    FlowerMode* FlowerModeScript = nullptr;
    PyramidMode* PyramidModeScript = nullptr;
    AirplaneMode* AirplanemodeScript = nullptr;
    TwinPeaksMode* TwinPeaksScript = nullptr;
    GridMode* GridmodeScript = nullptr;
    moveScript* moveScriptReference = nullptr;
    timerScript* timerScriptReference = nullptr;
    canvasReferences* canvasReferenceScript = nullptr;
    topHudReferences* topHudReferencesScript = nullptr;
    orientationDetector* orientationScript = nullptr;
    cardSpinMover* cardSpinScript = nullptr;
    downHudReference* downHudScript = nullptr;
    undoScript* undoManager = nullptr;
    ScoreManager* scoreManagerScript = nullptr;
    AutoHintScript* AutoHintScriptRef = nullptr;
    GameValues& gameTempValueSave;
    GameValuesImp& gameTempValuesImp;
    popUpsHandler* popUpsHandlerScript = nullptr;
    AudioManager* AudioManagerScript = nullptr;
    hintScript* HintScriptReference = nullptr;
    CardEffectsManager* CardEffectManagerScript = nullptr;
    BgInteraction* BgManagerScript = nullptr;
    LayoutsPopManager* LayoutManagerScript = nullptr;
    LayoutNameManager* LayoutNameManagerScript = nullptr;
    /// The win celebrations (the scene's celebration manager); none: a win goes straight to
    /// the win panel.
    WinCelebrations* EndAnimationManagerSCript = nullptr;
    /// The interstitial adverts.
    AdMobIntrestitialAd* ADMobInterstitialObject = nullptr;
    /// The file reader of the two save files.
    saveDataScript& s;
    /// Every press that changed the deal in play, timed; posted with its result.
    PressLog& pressLog;
    /// Layout cards played to the open pile in this deal; the deal is won at cardTurnCheck.
    const int& winCheckCounter;
    /// The 52 slots of the current layout (the layout component's slot objects).
    std::vector<engine::SceneObject*> GameCardPosition;
    /// Face sets; the selected one is entry `CardFrontValue` of the record.
    std::vector<CardFaces> cardsFace;
    /// Card backs; the selected one is entry `CardBackValue` of the record.
    CardBacks cardBack;
    BackGrounds backgrounds;
    engine::SceneObject* BackgroundLandscape = nullptr;
    engine::SceneObject* BackgroundPortrait = nullptr;
    /// The card template; its position is the deck point.
    engine::SceneObject* cardPrefab = nullptr;
    /// Parent of the 52 card objects; child order is draw order.
    engine::SceneObject* CardParent = nullptr;
    engine::SceneObject* hintParent = nullptr;
    /// The stock: positions, bottom first, top last.
    const std::vector<int>& SideCardList;
    /// Values of the face-up layout cards still in the layout, most recently turned last.
    const std::vector<int>& OpenCardList;
    /// Positions played to the open pile, oldest first; empty: position 51 is the top.
    const std::vector<int>& UndoList;
    /// Per layout position: 1 once its card has left the layout.
    const std::vector<int>& topCardsOpenStatus;
    /// The shuffle of the last new deal: entry p is the value dealt to position p.
    std::vector<int> ReplayList;
    bool isReplayPossible = false;
    std::vector<int> hintList;
    /// Entry p is the value at position p; filled when the deal routine completes.
    const std::vector<int>& cardPositionSave;
    std::vector<cardPrefabScript*> tempList;
    /// The layouts the player has enabled, ascending.
    std::vector<int> layoutList;
    std::string layoutString;
    /// Number of layout cards of the current layout.
    const int& cardTurnCheck;
    /// The table-cleared animation object shown after a win.
    engine::SceneObject* WinAnimationClear = nullptr;
    std::string savePath;
    std::string savePathImp;
    /// Wins between two rate prompts (0: never).
    int rateUsInterval = 5;
    /// Deals after which an interstitial advert is requested.
    int AdInterval = 3;
    engine::SceneObject* CardAdjusterTransform = nullptr;
    /// The leaderboard of total wins.
    LeaderBoard* leaderBoard = nullptr;
    /// Every card motion on the table (flights, flips, shakes); the one owner of what
    /// is moving.
    MotionTracker motion;
    /// Stock cards on their way to the open pile.
    int _sideCardCounter() const { return motion.count(MotionTracker::Motion::drawFlight); }
    /// True while a played layout card is still flying.
    bool IsCardMoving() const { return motion.count(MotionTracker::Motion::playFlight) > 0; }
    /// Index of the next note of the rising note sequence.
    int mNotesCount = 0;
    /// The running note-sequence routine.
    engine::RoutineHandle soundCo;
    /// Set while the first-time how-to-play panel is up (shared by all instances).
    static bool isHowToPlayFtue;

    // ---- start-up and new deal ---------------------------------------------------
    /// The start-up sequence; the scene calls it once every reference is wired.
    void Start();
    /// A new deal (false) or the last new deal again (true); abandons a deal in progress.
    /// Refused (false, with a log line) unless the table is at rest: while a deal is being
    /// dealt or a won deal's show runs, another deal would be laid over it.
    bool NewGameButtonFN(bool isreplay);
    /// No deal is being dealt and no won deal's show (gathering, table-cleared banner,
    /// celebration) is running: the only moments a deal may start.
    bool tableAtRest() const;
    /// True, with a log line naming `request`, when the table is not at rest (a caller
    /// asks before it takes its own panel away for the deal).
    bool refuseDeal(const char* request) const;
    /// Rebuilds `layoutList` from the record's `layoutsArray` (entries other than 9).
    void AddPossibleLayoutToList();
    /// The card value of entry `cardPosition` of `cards`.
    int GetCardValueWithPosition(int cardPosition) const;
    /// Stores the layout of a new deal in the record: Tripeaks (when enabled) with
    /// probability 1/3 + 2/(3n), every enabled layout otherwise uniformly.
    void changeLayout();
    /// Deals deal number `number` on the layout of the table, as New Deal does; a number
    /// the game does not hand out, or a table not at rest, is logged and changes nothing
    /// (false).
    bool PlayDealNumber(std::uint32_t number);
    /// Deals today's Daily Deal (DailyDeal: its number on its layout) as a numbered deal;
    /// its end counts for the day in the Daily Deal's figures. False, as PlayDealNumber.
    bool PlayDailyDeal();
    /// Today where the player is: the device's date, or the setting "game.date"
    /// (YYYY-MM-DD, --date) when it names one.
    CalendarDate today() const;
    /// The finished deals and the Daily Deal's days, read by loadData (null before).
    const DealHistory* dealHistory() const { return dealHistory_.get(); }
    const DailyRecord* dailyRecord() const { return dailyRecord_.get(); }

    // ---- card play ---------------------------------------------------------------
    /// Every card click: a stock card is drawn, a playable layout card is played, any
    /// other is refused with the error sound and a shake.
    void CardClickedTrigger(int cardValue, int cardPosition);
    /// Whether a press on the card at `cardPosition` made now must wait before it is played
    /// (the engine keeps it and plays it then): while an undo flies back, the table takes
    /// its presses once the undo has landed; while a drawn card flies, a layout card is
    /// judged once it has landed; a card turning face up takes presses from its midpoint, a
    /// card flying back by undo once it is back. A press on a card that nothing of this
    /// will make pressable does not wait.
    bool cardPressWaits(int cardPosition) const;
    /// A press on the card at `cardPosition` as the player's, also on a deal that has ended:
    /// a winning line shown on a lost deal (a deal not in play is never counted as won).
    void pressForShow(int cardPosition);
    /// The card's rank index 0-12 when it may go onto the open pile's top card, else 13.
    int checkForPossibleMove(int cardValue) const;
    /// Card value `cardValue`'s picture in the selected face set (shared); null when the
    /// record names no face set or the value no card.
    engine::PicturePtr facePicture(int cardValue) const;
    /// Flips the card at `cardPosition` face up over 0.1 s; at the midpoint a layout card
    /// joins `OpenCardList` and its button is enabled.
    void CardTurnOver(int cardNumber, int cardPosition);
    /// Flips the card face down over 0.1 s; at the midpoint a layout card leaves
    /// `OpenCardList` and its button is disabled.
    void CardTurnOverInverse(int cardNumber, int cardPosition);
    /// Shows the card just below the open pile's top (`UndoList` must not be empty).
    void cardEnable();
    /// Hides the card just below the open pile's top (`UndoList` must not be empty).
    void cardDisable();
    /// Puts the stock's cards on their slots: its top card (the last of `SideCardList`) on
    /// slot `topSlot`, each card below it one slot lower.
    void layStock(int topSlot);
    /// The rising note sequence, started by the card mover at each landing.
    engine::Routine cardsoundfn();

    // ---- end of a deal -------------------------------------------------------------
    /// The win sequence; runs when the last layout card is played, before it flies.
    void youWinFunction();
    /// The lose test and, when no face-up card is playable, the lose sequence.
    void loseCheck();
    /// Shows the win panel, or the rate prompt every `rateUsInterval` wins.
    void enableRateUsWinPop();
    /// The cards of the deal that has just ended lie on the table again as it was left
    /// (the lose panel hid them), on the slots of the table at hand.
    void showEndedTable();
    /// The ended deal is the player's again (taken back to a table that can be won): in
    /// play, the clock going on, Hint and Undo back.
    void takeBackEndedDeal();
    /// Hides all 52 cards (the table after a deal's end).
    void cardRearrangeFN();
    /// Total won deals over all six layouts.
    int totalWins() const;
    /// Posts the total wins to the leaderboard when there are any and the player is
    /// signed in; otherwise nothing (no sign-in attempt).
    void reportScoreToLeaderBoard();
    /// Hands the ended deal (its number, presses and figures, and `daily`, the day whose
    /// Daily Deal it counted for) to the leaderboard, which keeps it until the services have
    /// recorded it; a deal without a number or without its whole press log cannot be
    /// verified and is not posted (logged).
    void reportDealResult(bool won, const std::optional<CalendarDate>& daily);

    // ---- the table's arrangement -------------------------------------------------------
    /// Where the slots of every layout lie: landscape until the scene places the table.
    const layouts::Arrangement& tableArrangement() const { return arrangement_; }
    /// The table follows `arrangement` (the orientation and the screen at hand; the scene
    /// asks every frame): the slots and flight paths of every layout and the deck point
    /// move at once, the cards of a deal in play as soon as none is flying or shaking.
    void arrangeTable(const layouts::Arrangement& arrangement);
    // ---- start-up services -----------------------------------------------------------
    /// Switches the idle-time hint component on when the record's `AutomaticHint` is not
    /// 0, off when it is 0 (at start-up, and whenever the setting changes).
    void EnableAutomaticHint();
    /// Shows the leaderboard (the settings panel's and the win panel's button); asking
    /// while nobody is signed in only tries to sign in and shows nothing.
    void ShowLeaderBoardFn();
    /// Plays a random win celebration at once (a scene control's way to try one); when it
    /// ends the win panel or the rate prompt follows, as after a win.
    void PlayAAnimation();
    /// A press that changed the deal: a layout or stock position, or Press::kUndo.
    void notePress(int position);
    /// Asks the advert wrapper for an interstitial when `AdCounter` has reached
    /// `AdInterval` and none is loaded yet.
    void requestAds();

    // ---- the look of the table ---------------------------------------------------------
    /// Every card shows the record's card back, except the cards lying face up (the face-up
    /// layout cards, the open pile once dealt), which show their face from the record's face
    /// set; before the first deal is laid out the whole deck lies face down.
    void setUpCard();
    /// Both table backgrounds show entry `BackgroundValue` of their pictures.
    void setUpTheme();

    // ---- the records ----------------------------------------------------------------
    /// Copies the deal into the game record and writes both records to their files; does
    /// nothing before loadData has read them.
    void savedata();
    /// Reads both records; a missing game record gives first-run records. Mends what a
    /// hand-edited record gets wrong (logged): a saved deal that is not a complete deal
    /// of its layout is dropped, picture indices naming nothing become 0. From then on
    /// focus loss and quit save.
    void loadData();
    /// Focus handler: losing focus saves both records and logs "nofocus"; gaining it
    /// only logs "focus".
    void OnApplicationFocus(bool hasFocus);
    /// Quit handler: saves both records.
    void OnApplicationQuit();

    /// The engine the controller runs in.
    engine::Engine& host() const { return engine_; }
    /// The main scene object.
    engine::SceneObject& self() const { return self_; }

  private:
    // start-up and new deal
    enum class DealStart { fresh, replay, resume };
    /// The one way a deal begins: a new shuffle (or the requested deal number), the last
    /// one again, or the saved deal rebuilt. False, with a log line, when the table is
    /// not at rest.
    bool startDeal(DealStart how);
    /// Fills the end panels' line of the deal once its grade is known, and with
    /// `verdictToo` the lose panel's line saying whether a replay could win.
    void askDealGrade(bool verdictToo);
    void cardGenerator();
    void cardShuffle(bool _isReplay);
    void modeSelector();
    void injectDependencies();
    void showNewGameOffer();
    /// The New Game popup's New Deal button takes presses; its close and replay buttons
    /// too when `closeAndReplay` (not before the first deal of an installation).
    void offerNewGameButtons(bool closeAndReplay);
    /// The setting "game.deal" (--deal N) deals that number as soon as the game has started.
    void startRequestedDeal();
    // card play
    /// What a press on a card does once the deal has been found to take it.
    void pressCard(int cardValue, int cardPosition);
    void topCardProcessing(int cardValue, int cardPosition);
    // The card motions (the play's flight, the draw, the shakes, the flips) are routines on
    // `self_` that await the cards' own tweens, so a new deal, which cancels them all, ends
    // them too.
    /// The played card's flight to the open pile and its landing; `formerTop` is the card
    /// it covers there, hidden when it lands.
    engine::Routine playFlight(int cardPosition, int formerTop, int cardValue, int angle);
    engine::Routine sideCardIdentification(int cardValue, int cardPosition);
    void cardPassAway();
    engine::Routine shakeCard(int cardPos);
    engine::Routine shakeCard2(int cardPos);
    engine::Routine waitAndDisable(int index);
    engine::Routine flip(int cardPosition, bool faceUp, int cardNumber);
    engine::PicturePtr backPicture() const;
    void saveValues();
    /// Brings indices of a loaded record that name nothing back to safe values.
    void checkLoadedRecord();
    /// Whether the scene gave the controller a component for layout number `layout`.
    bool hasLayoutComponent(int layout) const;
    /// Lays the restored deal out on the table and takes the clock, moves and score from the
    /// record (after modeSelector has set the layout up).
    void loadValue();
    void listenToApplication();
    // start-up services
    engine::Routine showSplashScreen();
    void checkForUpdation();
    void setupAudio();
    engine::Routine EnableHelpFtue();
    void LeaderBoardAuthentication();
    engine::Routine AdRequestAfterDelay();
    // end of a deal
    void recordChecks();
    engine::Routine moveRemainingCardsToCenter();
    engine::Routine youWinAnimation();
    bool loseCheckerFunction() const;
    void loseCountCheck();
    void showLosePop();
    /// Adds the deal just ended to the history and, when it is the Daily Deal, to its day;
    /// returns that day when the deal counted for it.
    std::optional<CalendarDate> recordFinishedDeal(bool won);
    /// The grade stored with a finished deal: of its deal from the start ("Unknown" while
    /// it is being decided; empty for a deal that is not a whole deck).
    std::string historyGrade(DealGrade grade) const;
    /// What the win and lose panels say of the deal: its number ("Deal 123456"), after
    /// its day for the Daily Deal ("Daily Deal 2027-01-03 \u00b7 Deal 123456").
    std::string dealFactsText() const;
    /// The table has come to rest: with the stock empty and the layout not cleared,
    /// the lose test runs now.
    void tableSettled();
    // the table's arrangement
    /// Puts every card of the deal in play on its slot: the layout cards still in the
    /// layout, the stock (top on slot 50) and the open pile.
    void layCardsOnSlots();

    engine::Engine& engine_;
    engine::SceneObject& self_;
    std::vector<std::unique_ptr<cardPrefabScript>> ownedCards_;
    /// Per position: the step now moving of that card's passed-over nudge (cancelling it
    /// ends the nudge).
    std::map<int, engine::TweenId> nudges_;
    /// The delayed hides of buried open-pile cards still waiting; a new deal stops them,
    /// or they would hide cards of the new table.
    std::vector<engine::RoutineHandle> delayedHides_;
    /// A resumed deal's banner still waiting; a new deal stops it, or it would name the
    /// resumed layout over the new deal.
    engine::RoutineHandle delayedName_;
    /// The history's line of the deal in play once it has ended (a deal taken back from
    /// the lose panel and ended again keeps that one line).
    std::optional<std::size_t> historyLine_;
    /// The layout's deal routine, while the cards are being dealt.
    engine::RoutineHandle dealing_;
    /// A won deal's show, from gathering the stock to the celebration's start.
    engine::RoutineHandle winShow_;
    layouts::Arrangement arrangement_;
    /// The slots have moved since the cards of the deal were last laid on them.
    bool cardsOffSlots_ = false;
    std::unique_ptr<DealHistory> dealHistory_;
    std::unique_ptr<DailyRecord> dailyRecord_;
    /// Set once loadData has read the records; saving writes nothing before.
    bool recordsLoaded_ = false;
    std::uint64_t focusListener_ = 0;
    std::uint64_t quitListener_ = 0;
};
