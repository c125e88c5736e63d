#pragma once
// Runs of the real game, one after another, on one data folder that outlives them: a
// fresh installation, then each later start finds what the runs before it left (the two
// record files and the preferences). Time and presses as in the headless runner.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scene/GameApp.h"
#include "support/TempFolder.h"

class gameManagerScript;

class StartupRig {
  public:
    static constexpr double kFrameStep = 1.0 / 60;

    /// A new, empty data folder; no run yet.
    StartupRig();
    ~StartupRig();
    StartupRig(const StartupRig&) = delete;
    StartupRig& operator=(const StartupRig&) = delete;

    /// Ends the run in progress (without saving) and starts the game again on the folder;
    /// the start-up sequence has run when it returns.
    void start();
    /// Saves both records the way the platform's focus loss makes the game save.
    void save();

    /// Advances game time by `seconds` in frames of 1/60 s.
    void advance(double seconds);
    /// Presses the object named `name` (or the path "A/B") as a player would; false when
    /// the player could not.
    bool press(const std::string& name);
    /// Presses the card at `position` as a player would.
    bool clickCard(int position);
    /// Whether the object named `name` is active in the hierarchy.
    bool active(const std::string& name) const;
    /// Whether the button of the object named `name` is switched on (its component
    /// enabled), whether or not it is interactable at the moment.
    bool buttonEnabled(const std::string& name) const;
    bool buttonInteractable(const std::string& name) const;
    /// How often `text` was written to the debug log at error level since the last start.
    int errorLines(const std::string& text);

    scene::GameApp& app() const { return *app_; }
    gameManagerScript& gm() const;

  private:
    engine::SceneObject& object(const std::string& name) const;

    TempFolder folder_;  // shared by every start; removed after the last run has ended
    std::unique_ptr<scene::GameApp> app_;
    std::vector<std::string> errors_;
};
