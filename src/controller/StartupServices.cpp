// The services around play that the controller runs at start-up and with each deal:
// the splash screen, the one-time settings migration after an update, the background
// pictures, the music, the idle-hint switch, the first-time help, the leaderboard
// sign-in and the advert request after each deal.

#include <string>
#include <vector>

#include "controller/GameScreens.h"
#include "controller/PlayAids.h"
#include "controller/WinCelebrations.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/GameValues.h"
#include "records/saveDataScript.h"
#include "services/AdMobIntrestitialAd.h"
#include "services/LeaderBoard.h"

namespace {

constexpr double kSplashSeconds = 2.4;
// Long enough for the first deal to have landed before the help covers the table.
constexpr double kFirstHelpDelay = 3.5;
// After the deal has started, so that loading an advert never competes with the deal.
constexpr double kAdRequestDelay = 5.0;

constexpr const char* kInstalledKey = "Game_Installed";
constexpr const char* kMigratedKey = "update3.0";
constexpr const char* kOldVersionKey = "update2.0";

void showPicture(engine::SceneObject* target, const std::vector<engine::PicturePtr>& pictures,
                 int index, const char* which, engine::Log& log) {
    if (target == nullptr) return;
    if (index < 0 || index >= static_cast<int>(pictures.size())) {
        log.error(std::string("No ") + which + " background " + std::to_string(index) +
                  "; keeping the one shown");
        return;
    }
    target->addImage().setPicture(pictures[index]);
}

}  // namespace

engine::Routine gameManagerScript::showSplashScreen() {
    engine::SceneObject& splash = gameScreens->SplashScreenCanvas();
    splash.setActive(true);
    co_await engine::Engine::wait(kSplashSeconds);
    splash.setActive(false);
}

void gameManagerScript::checkForUpdation() {
    engine::Preferences& preferences = engine_.preferences;
    // A record file without the marker was written by an older version of the game,
    // whose players never chose the win celebrations: they start switched off. A fresh
    // installation has no file yet; it keeps its first-run record and gets the marker
    // now, or its own first save would pass for an older version's at the next start.
    if (preferences.hasKey(kMigratedKey)) return;
    if (s.CheckForFileExistance(savePath)) {
        preferences.deleteKey(kOldVersionKey);
        gameTempValueSave.EndAnimation = false;
    }
    preferences.setInt(kMigratedKey, 1);
}

void gameManagerScript::setUpTheme() {
    const int value = gameTempValueSave.BackgroundValue;
    showPicture(BackgroundLandscape, backgrounds.BackgroundsLandscpe, value, "landscape",
                engine_.log);
    showPicture(BackgroundPortrait, backgrounds.BackgoundsProtrait, value, "portrait", engine_.log);
}

void gameManagerScript::setupAudio() {
    if (gameTempValueSave.Music == 1) playAids->playBGM();
}

void gameManagerScript::EnableAutomaticHint() {
    playAids->enableIdleHint(gameTempValueSave.AutomaticHint != 0);
}

void gameManagerScript::ShowLeaderBoardFn() {
    leaderBoard->ShowLeaderBoardUIFn();
}

void gameManagerScript::LeaderBoardAuthentication() {
    leaderBoard->Init([this](bool success) {
        if (success) reportScoreToLeaderBoard();
    });
}

engine::Routine gameManagerScript::AdRequestAfterDelay() {
    co_await engine::Engine::wait(kAdRequestDelay);
    requestAds();
}

void gameManagerScript::requestAds() {
    if (gameTempValueSave.AdCounter >= AdInterval && !ADMobInterstitialObject->IsInterstitialLoaded)
        ADMobInterstitialObject->RequestInterstitial();
}

engine::Routine gameManagerScript::EnableHelpFtue() {
    co_await engine::Engine::wait(kFirstHelpDelay);
    engine::Preferences& preferences = engine_.preferences;
    if (preferences.hasKey(kInstalledKey)) co_return;
    engine_.log.error("Enterd");
    preferences.setString(kInstalledKey, "True");
    gameScreens->HowToPlayPanelOn();
    // The first start offered only New Deal; now that the player has a deal, the popup
    // may be closed and the deal replayed.
    offerNewGameButtons(true);
    // A settings panel that was never opened has not wired the panel's close button yet.
    gameScreens->AddCloseButtonFunctionHowToPLayFtue();
    isHowToPlayFtue = true;
}

void gameManagerScript::PlayAAnimation() {
    if (EndAnimationManagerSCript) EndAnimationManagerSCript->SelectAndPlayARandomAnimation();
}
