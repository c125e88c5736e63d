#pragma once
// The leaderboard wrapper over the game-services SDK: signs the player in (when the
// device has a connection), posts the total number of won deals and opens the services'
// leaderboard screen.

#include <functional>
#include <string>

#include "platform/GameServices.h"

namespace engine {
class Engine;
}

class LeaderBoard {
  public:
    /// The leaderboard identifier's setting (never logged).
    static constexpr const char* kIdSetting = "leaderboard.id";

    /// Both must outlive the component; LeaderBoardId comes from the settings.
    LeaderBoard(engine::Engine& engine, engine::GameServices& services);

    /// The leaderboard of total wins.
    std::string LeaderBoardId;
    /// True after a successful sign-in; false after a failed one, and once the services
    /// say the player is no longer signed in.
    bool IsLoggedIn = false;
    /// The controller's sign-in callback, given by Init.
    std::function<void(bool)> _loginSuccessfull;

    /// Once at start-up: keeps the callback, then Login.
    void Init(std::function<void(bool)> loginSucess);
    /// Signs in when the device has a connection and nobody is signed in yet.
    void Login();
    /// The sign-in proper; its answer sets IsLoggedIn and goes to the callback.
    void AuthenticateUser();
    /// Posts `win` as the player's score (the answer is ignored).
    void ReportToLeaderBoard(int win);
    /// Hands a finished deal to the services, signed in or not: they keep it until it is
    /// recorded.
    void ReportResult(const engine::DealResult& result);
    /// Opens the leaderboard screen, or, when the player is not signed in, tries to sign in
    /// and shows nothing on this press.
    void ShowLeaderBoardUIFn();

  private:
    engine::Engine& engine_;
    engine::GameServices& services_;
};
