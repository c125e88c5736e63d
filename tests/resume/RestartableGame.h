#pragma once
// The real game, built headless, whose data folder outlives the run: it can be stopped
// and started again on the same files, as a player closing and reopening the game
// would, or started on a copy of another run's files. Seeded, with a frame step of 1/60 s.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "scene/GameApp.h"
#include "support/TempFolder.h"

class gameManagerScript;

class RestartableGame {
  public:
    static constexpr double kFrameStep = 1.0 / 60;

    /// Starts a run on a fresh data folder; with `filesFrom`, the folder starts as a copy
    /// of that one.
    explicit RestartableGame(std::uint32_t seed, const std::filesystem::path& filesFrom = {});
    ~RestartableGame();
    RestartableGame(const RestartableGame&) = delete;
    RestartableGame& operator=(const RestartableGame&) = delete;

    /// Ends the run without telling the game (as a crash would), then starts a new one on
    /// the same files.
    void restart();

    void advance(double seconds);
    bool clickCard(int position);
    /// Presses the object named `name` (or the path "A/B"); false when it took no press.
    bool press(const std::string& name);
    /// Ends the run as restart() does and starts one with these --setting values.
    void restartWith(std::vector<std::pair<std::string, std::string>> settings);
    /// Makes this a player who has started this version of the game before (the first-time
    /// help and the settings migration have run).
    void returningPlayer();
    /// Lets new deals draw only `layout`.
    void onlyLayout(int layout);
    /// Advances time until the splash screen has gone (at most 10 s).
    void waitForSplash();
    /// A new deal from the New Game popup (or the bottom bar), laid out.
    void dealNew();
    /// Deals `order` through a replay, laid out.
    void dealOrder(const std::vector<int>& order);

    /// The headless dump without the game time (which a restart begins again).
    nlohmann::json dump() const;
    /// What a player sees of each position's card: value, place, picture, shown, clickable.
    nlohmann::json table() const;
    /// The debug-log lines written since the last call.
    std::vector<std::string> log();
    bool logHas(const std::string& part);
    /// Whether the object named `name` is active in the hierarchy.
    bool active(const std::string& name) const;

    gameManagerScript& gm() const;
    scene::GameApp& app() const { return *app_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    std::filesystem::path savePath() const { return dataDir_ / "save.json"; }
    std::filesystem::path savePathImp() const { return dataDir_ / "save1.json"; }

  private:
    void start();

    TempFolder folder_;  // removed after the run has ended
    std::uint32_t seed_;
    std::vector<std::pair<std::string, std::string>> settings_;
    std::filesystem::path dataDir_;
    std::unique_ptr<scene::GameApp> app_;
    std::vector<std::string> log_;
};
