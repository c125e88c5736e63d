#include "services/LeaderBoard.h"

#include <utility>

#include "platform/Engine.h"

namespace {
// A stand-in identifier that the local services accept; a published game sets its own.
constexpr const char* kDefaultId = "total-wins";
}  // namespace

LeaderBoard::LeaderBoard(engine::Engine& engine, engine::GameServices& services)
    : LeaderBoardId(engine.settings.text(kIdSetting, kDefaultId)),
      engine_(engine),
      services_(services) {}

void LeaderBoard::Init(std::function<void(bool)> loginSucess) {
    _loginSuccessfull = std::move(loginSucess);
    Login();
}

void LeaderBoard::Login() {
    if (!engine_.device.internetReachable() || IsLoggedIn) return;
    AuthenticateUser();
}

void LeaderBoard::AuthenticateUser() {
    services_.activate();
    services_.authenticate([this](bool success) {
        IsLoggedIn = success;
        if (_loginSuccessfull) _loginSuccessfull(success);
    });
}

void LeaderBoard::ReportToLeaderBoard(int win) {
    services_.reportScore(win, LeaderBoardId, [](bool) {});
}

void LeaderBoard::ReportResult(const engine::DealResult& result) {
    services_.reportResult(result);
}

void LeaderBoard::ShowLeaderBoardUIFn() {
    if (!services_.isAuthenticated()) {
        // Signed out behind the game's back (or never signed in): without clearing the
        // flag, Login would take the player for signed in and the button would stay dead.
        IsLoggedIn = false;
        Login();
        return;
    }
    services_.showLeaderboardUI(LeaderBoardId);
}
