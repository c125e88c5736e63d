#include "screens/popUpsHandler.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "controller/WinCelebrations.h"
#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "screens/NewGamePop.h"
#include "screens/PanelObject.h"
#include "screens/PanelTriggers.h"
#include "screens/YouLosePop.h"
#include "screens/YouwinPop.h"
#include "screens/canvasReferences.h"
#include "screens/downHudReference.h"
#include "screens/previewPanel.h"
#include "services/AdMobIntrestitialAd.h"
#include "services/RateUsScript.h"

popUpsHandler* popUpsHandler::instance = nullptr;

namespace {

using Role = popUpsHandler::PanelRole;

// One overlay panel of the game: its object, what it is to the rest of the game, and how it
// comes and goes.
struct PanelEntry {
    engine::SceneObject* popUpsHandler::*object;
    Role role;
    /// The triggers of its opening and closing clips; a panel without clips (a theme
    /// preview) is taken away by its component instead.
    PanelTriggers triggers{};
    previewPanel* popUpsHandler::*component = nullptr;
};

// Every panel, registered once; the order is the order the headless dump lists them in.
constexpr PanelEntry kPanels[] = {
    {&popUpsHandler::YouWinPop, Role::dealEnd, triggers::kYouWin},
    {&popUpsHandler::GameOVerPop, Role::dealEnd, triggers::kYouLose},
    {&popUpsHandler::SettingsPopLandscape, Role::overTable, triggers::kSettingsLandscape},
    {&popUpsHandler::SettingsPopPortrait, Role::overTable, triggers::kSettingsPortrait},
    {&popUpsHandler::ThemesPanelLandscape, Role::overTable, triggers::kThemesLandscape},
    {&popUpsHandler::ThemesPanelPortrait, Role::overTable, triggers::kThemesPortrait},
    {&popUpsHandler::StatisticsPop, Role::overTable, triggers::kStatistics},
    {&popUpsHandler::LayoutsPop, Role::overTable, triggers::kLayouts},
    {&popUpsHandler::RateUsPop, Role::dealEnd, triggers::kRateUs},
    {&popUpsHandler::HowToPlayPop, Role::overTable, triggers::kHowToPlay},
    {&popUpsHandler::QuitPop, Role::quit, triggers::kQuit},
    {&popUpsHandler::NewGamePop, Role::dealChoice, triggers::kNewGame},
    {&popUpsHandler::DealNumberPop, Role::dealChoice, triggers::kDealNumber},
    {&popUpsHandler::PreviewPanelLandscape,
     Role::overTable,
     {},
     &popUpsHandler::previewLandscapeScript},
    {&popUpsHandler::PreviewPanelPortrait,
     Role::overTable,
     {},
     &popUpsHandler::previewPortraitScript},
};

bool among(Role role, std::initializer_list<Role> roles) {
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

const PanelEntry& entryOf(engine::SceneObject* popUpsHandler::*object) {
    return *std::find_if(std::begin(kPanels), std::end(kPanels),
                         [object](const PanelEntry& entry) { return entry.object == object; });
}

}  // namespace

popUpsHandler::popUpsHandler(engine::Engine& engine, gameManagerScript& host,
                             canvasReferences& canvases)
    : engine_(engine), host_(host), canvasReferenceScript(canvases) {
    if (!instance) instance = this;
}

popUpsHandler::~popUpsHandler() {
    if (backListener_) engine_.input.removeBackListener(backListener_);
    hintDisplay_.stop();
    if (instance == this) instance = nullptr;
}

void popUpsHandler::Init(std::function<void()> showLeaderboard) {
    _showLeaderboardAction = std::move(showLeaderboard);
    if (rateUsScript) rateUsScript->init(*this);
    managerScript = &host_;
    panel::onClick(YouWinRestartButton, [this] { YouWinrestartLevel(); });
    panel::onClick(YouLoseRestartButton, [this] { YouLoserestartLevel(); });
    panel::onClick(YouWinCloseButton, [this] { winPopClose(); });
    panel::onClick(YouLoseCloseButton, [this] { gameOverClose(); });
    panel::onClick(YouLoseReplayButton, [this] { YouLoseReplayDeal(); });
    panel::onClick(YouWinReplayButton, [this] { YouWinReplayDeal(); });
    panel::onClick(YouWinLeaderBoardButton, [this] { showLeaderBoard(); });
    // The engine calls back-key listeners in the frame the key went down, which is
    // exactly the per-frame check the back key needs.
    if (!backListener_) backListener_ = engine_.input.addBackListener([this] { QuitPopFN(); });
    quitRemember = QuitMemory::nothing;
}

bool popUpsHandler::portrait() const {
    return host_.gameTempValueSave.orientation != 0;
}

void popUpsHandler::QuitPopFN() {
    // Nothing may interrupt the table-cleared show: the win panel follows it by itself.
    if (host_.WinAnimationClear && host_.WinAnimationClear->activeSelf()) return;
    // The back key cuts a celebration short as its close button does, and does nothing
    // more: the win panel follows by itself.
    if (WinCelebrations* celebrations = host_.EndAnimationManagerSCript;
        celebrations && celebrations->isPlaying()) {
        celebrations->endPlaying();
        return;
    }

    if (panel::isActive(QuitPop)) {
        QuitPanelOff();
        if (quitRemember == QuitMemory::winPanel) YouwinPopPanelOn();
        if (quitRemember == QuitMemory::losePanel) YouLoosePopOn();
        // The rate prompt already handed over to the win panel when the quit panel opened,
        // so there is nothing left to put back.
        return;
    }

    quitRemember = QuitMemory::nothing;
    closeAll({Role::overTable, Role::dealChoice}, true);
    // The settings and theme panels of the orientation close whether they are up or not,
    // which re-arms a hidden one's animator.
    if (portrait()) {
        SettingPortraitOff();
        ThemePanelPortraitOff();
    } else {
        SettingLandScapeOff();
        ThemePanelLandscapeOff();
    }
    if (panel::isActive(YouWinPop)) {
        quitRemember = QuitMemory::winPanel;
        YouwinPopPanelOff();
    } else if (panel::isActive(GameOVerPop)) {
        quitRemember = QuitMemory::losePanel;
        YouLoosePopOff();
    } else if (panel::isActive(RateUsPop)) {
        quitRemember = QuitMemory::ratePrompt;
        // The prompt closes as its own close button closes it, handing over to the win
        // panel, which stays up beside the quit panel: the deal was won either way.
        if (rateUsScript) rateUsScript->CloseFN();
    }
    QuitPanelOn();
}

void popUpsHandler::YouWin(const std::string& time, const std::string& totalWin,
                           const std::string& cardsRem, const std::string& totalMoves,
                           const std::string& score, const std::string& layoutString) {
    panel::setText(LayoutTypeText, layoutString);
    panel::setText(TotalWinText, totalWin);
    panel::setText(TimeText, time);
    panel::setText(CardsRemainingText, cardsRem);
    panel::setText(TotalMovesText, totalMoves);
    panel::setText(ScoreText, score);
}

void popUpsHandler::youWinCheck() {
    YouwinPopPanelOn();
}

void popUpsHandler::hintDrawCardDisplay() {
    // A second request restarts the display so the hint stays a full second after it.
    hintDisplay_.stop();
    if (!hintDrawCard) return;
    engine_.tweener.cancelAll(*hintDrawCard);
    hintDrawCard->setActive(false);
    hintDisplay_ = engine_.start(&host_.self(), hintCardDisplayTime());
}

engine::Routine popUpsHandler::hintCardDisplayTime() {
    engine::SceneObject& hint = *hintDrawCard;
    if (!host_.SideCardList.empty()) {
        const int top = host_.SideCardList.back();
        if (top >= 0 && top < static_cast<int>(host_.cards.size())) {
            const engine::Vec2 at = host_.cards[top]->object().worldPosition();
            hint.setWorldPosition({at.x, at.y});
        }
    }
    hint.setActive(true);
    // Slides 70 canvas units down from the place it was just put.
    const float target = hint.localPosition().y - 70.0f;
    engine_.tweener.moveLocalY(hint, target, 0.5);
    co_await engine::Engine::wait(1.0);
    hint.setActive(false);
}

bool popUpsHandler::panelOpen(bool countQuitAndNewGame) const {
    for (const PanelEntry& entry : kPanels) {
        const bool counted =
            among(entry.role, {Role::overTable, Role::dealEnd}) ||
            (countQuitAndNewGame && among(entry.role, {Role::dealChoice, Role::quit}));
        if (counted && panel::isActive(this->*entry.object)) return true;
    }
    return false;
}

std::vector<engine::SceneObject*> popUpsHandler::openPanels() const {
    std::vector<engine::SceneObject*> open;
    for (const PanelEntry& entry : kPanels) {
        engine::SceneObject* object = this->*entry.object;
        if (object != nullptr && object->activeInHierarchy()) open.push_back(object);
    }
    return open;
}

void popUpsHandler::closeAll(std::initializer_list<PanelRole> roles, bool withClips) {
    for (const PanelEntry& entry : kPanels) {
        engine::SceneObject* object = this->*entry.object;
        if (!among(entry.role, roles) || !panel::isActive(object)) continue;
        if (entry.component != nullptr) {
            if (previewPanel* component = this->*entry.component) component->dismiss();
        } else if (withClips) {
            panel::close(object, entry.triggers.close, entry.triggers.open);
        } else {
            panel::armAnimator(object);
            panel::hide(object);
        }
    }
}

void popUpsHandler::openPanel(engine::SceneObject* popUpsHandler::*which) {
    const PanelTriggers& clips = entryOf(which).triggers;
    panel::open(this->*which, clips.open, clips.close);
}

void popUpsHandler::closePanel(engine::SceneObject* popUpsHandler::*which) {
    const PanelTriggers& clips = entryOf(which).triggers;
    panel::close(this->*which, clips.close, clips.open);
}

void popUpsHandler::clearForNewGame() {
    closeAll({Role::overTable, Role::quit}, false);
}

void popUpsHandler::settingsPanelOn() {
    portrait() ? SettingPortraitOn() : SettingLandScapeOn();
}

void popUpsHandler::settingsPanelOff() {
    portrait() ? SettingPortraitOff() : SettingLandScapeOff();
}

void popUpsHandler::ThemeButton() {
    engine::SceneObject* theme = portrait() ? ThemesPanelPortrait : ThemesPanelLandscape;
    if (panel::isActive(theme)) {
        portrait() ? ThemePanelPortraitOff() : ThemePanelLandscapeOff();
        settingsPanelOn();
    } else {
        settingsPanelOff();
        portrait() ? ThemePanelPortraitOn() : ThemePanelLandscapeOn();
    }
}

void popUpsHandler::StatisticsButton() {
    if (panel::isActive(StatisticsPop)) {
        settingsPanelOn();
        StatisticsPanelOff();
    } else {
        settingsPanelOff();
        StatisticsPanelOn();
    }
}

void popUpsHandler::LayoutButton() {
    if (panel::isActive(LayoutsPop)) {
        // Only this way out of the picker applies its choice to the next deal.
        host_.AddPossibleLayoutToList();
        LayoutPanelOff();
        settingsPanelOn();
    } else {
        settingsPanelOff();
        LayoutPanelOn();
    }
}

void popUpsHandler::HowToPlayFN() {
    if (panel::isActive(HowToPlayPop)) {
        // The first-time panel was opened over the table, not from the settings panel,
        // so closing it must not bring the settings up.
        if (gameManagerScript::isHowToPlayFtue) {
            gameManagerScript::isHowToPlayFtue = false;
        } else {
            settingsPanelOn();
        }
        HowToPlayPanelOff();
    } else {
        settingsPanelOff();
        HowToPlayPanelOn();
    }
}

// clang-format off
void popUpsHandler::YouwinPopPanelOn()       { openPanel(&popUpsHandler::YouWinPop); }
void popUpsHandler::YouwinPopPanelOff()      { closePanel(&popUpsHandler::YouWinPop); }
void popUpsHandler::YouLoosePopOn()          { openPanel(&popUpsHandler::GameOVerPop); }
void popUpsHandler::YouLoosePopOff()         { closePanel(&popUpsHandler::GameOVerPop); }
void popUpsHandler::SettingLandScapeOn()     { openPanel(&popUpsHandler::SettingsPopLandscape); }
void popUpsHandler::SettingLandScapeOff()    { closePanel(&popUpsHandler::SettingsPopLandscape); }
void popUpsHandler::SettingPortraitOn()      { openPanel(&popUpsHandler::SettingsPopPortrait); }
void popUpsHandler::SettingPortraitOff()     { closePanel(&popUpsHandler::SettingsPopPortrait); }
void popUpsHandler::ThemePanelLandscapeOn()  { openPanel(&popUpsHandler::ThemesPanelLandscape); }
void popUpsHandler::ThemePanelLandscapeOff() { closePanel(&popUpsHandler::ThemesPanelLandscape); }
void popUpsHandler::ThemePanelPortraitOn()   { openPanel(&popUpsHandler::ThemesPanelPortrait); }
void popUpsHandler::ThemePanelPortraitOff()  { closePanel(&popUpsHandler::ThemesPanelPortrait); }
void popUpsHandler::StatisticsPanelOn()      { openPanel(&popUpsHandler::StatisticsPop); }
void popUpsHandler::StatisticsPanelOff()     { closePanel(&popUpsHandler::StatisticsPop); }
void popUpsHandler::LayoutPanelOn()          { openPanel(&popUpsHandler::LayoutsPop); }
void popUpsHandler::LayoutPanelOff()         { closePanel(&popUpsHandler::LayoutsPop); }
void popUpsHandler::HowToPlayPanelOn()       { openPanel(&popUpsHandler::HowToPlayPop); }
void popUpsHandler::HowToPlayPanelOff()      { closePanel(&popUpsHandler::HowToPlayPop); }
void popUpsHandler::QuitPanelOn()            { openPanel(&popUpsHandler::QuitPop); }
void popUpsHandler::QuitPanelOff()           { closePanel(&popUpsHandler::QuitPop); }
void popUpsHandler::NewGamePopOn()           { openPanel(&popUpsHandler::NewGamePop); }
void popUpsHandler::NewGamePopOff()          { closePanel(&popUpsHandler::NewGamePop); }
// clang-format on

void popUpsHandler::showLeaderBoard() {
    if (_showLeaderboardAction) _showLeaderboardAction();
}

void popUpsHandler::hideWinPanelAtOnce() {
    panel::armAnimator(YouWinPop);
    if (youWinPopScript) youWinPopScript->YouWinPopOffFromAnimator();
}

void popUpsHandler::hideLosePanelAtOnce() {
    panel::armAnimator(GameOVerPop);
    if (youLosePopScript) youLosePopScript->YouLoosePopOffFromAnimator();
}

void popUpsHandler::dealAgain(engine::SceneObject* endPanel, bool isreplay) {
    // A refused deal leaves its panel up: the player is never left on an empty table.
    if (host_.refuseDeal(isreplay ? "Replay" : "New Deal")) return;
    if (endPanel == YouWinPop) {
        hideWinPanelAtOnce();
    } else {
        hideLosePanelAtOnce();
    }
    showAds();
    host_.NewGameButtonFN(isreplay);
}

void popUpsHandler::closeDealChoices() {
    closeAll({Role::dealChoice}, false);
}

void popUpsHandler::backToEmptyTable() {
    emptyTable();
    showAds();
}

void popUpsHandler::showWinningLine(std::optional<int> moves) {
    if (youLosePopScript) youLosePopScript->showWinningLine(moves);
}

void popUpsHandler::offerNextDeal() {
    emptyTable();
    // A panel the player opened meanwhile (the quit panel, the New Game popup) stays.
    if (panelOpen()) return;
    NewGamePopOn();
    if (newGamePopScript && newGamePopScript->ReplayButton &&
        newGamePopScript->ReplayButton->button())
        newGamePopScript->ReplayButton->button()->setInteractable(!host_.ReplayList.empty());
}

void popUpsHandler::emptyTable() {
    canvasReferenceScript.EnableCanvas();
    // The table stays empty until New Game is pressed, so that button asks for attention
    // and the aids that need a deal stop reacting.
    if (downHudReference* bar = host_.downHudScript) {
        if (bar->NewGameButton && bar->NewGameButton->animator())
            bar->NewGameButton->animator()->enabled = true;
        for (engine::SceneObject* aid : {bar->HintButton, bar->UndoButton})
            if (aid && aid->button()) aid->button()->setEnabled(false);
    }
}

void popUpsHandler::YouWinrestartLevel() {
    dealAgain(YouWinPop, false);
}

void popUpsHandler::YouWinReplayDeal() {
    dealAgain(YouWinPop, true);
}

void popUpsHandler::YouLoserestartLevel() {
    dealAgain(GameOVerPop, false);
}

void popUpsHandler::YouLoseReplayDeal() {
    dealAgain(GameOVerPop, true);
}

void popUpsHandler::winPopClose() {
    hideWinPanelAtOnce();
    backToEmptyTable();
}

void popUpsHandler::gameOverClose() {
    hideLosePanelAtOnce();
    backToEmptyTable();
}

void popUpsHandler::showAds() {
    AdMobIntrestitialAd* ads = host_.ADMobInterstitialObject;
    if (!ads || !ads->IsInterstitialLoaded) return;
    // Never over a celebration: it is the player's moment, and the advert waits for the
    // next way out of a panel.
    if (WinCelebrations* celebrations = host_.EndAnimationManagerSCript;
        celebrations && celebrations->isPlaying())
        return;
    ads->ShowIntrestiatial();
    host_.gameTempValueSave.AdCounter = 0;
}

GameValues& popUpsHandler::gameRecord() {
    return host_.gameTempValueSave;
}

void popUpsHandler::saveRecords() {
    host_.savedata();
}
