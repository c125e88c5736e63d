#pragma once
// The real game, built headless through GameApp exactly as the program builds it, on a
// temporary data folder that outlives its runs: a run can end without telling the game
// (as a crash would) and the next start on the same files. Seeded, with a fixed frame
// step of 1/60 s; tests press buttons and cards as a player would and advance game time.
// Adverts are off (an AdInterval beyond any run) unless a test sets "AdInterval".

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "scene/GameApp.h"
#include "support/TempFolder.h"

class gameManagerScript;
class cardPrefabScript;

class GameDriver {
  public:
    using SettingValues = std::vector<std::pair<std::string, std::string>>;
    static constexpr double kFrameStep = 1.0 / 60;

    /// Starts a run seeded with `seed` on a fresh data folder (with `filesFrom`, a copy of
    /// that folder); it returns at once, the splash still up.
    explicit GameDriver(std::uint32_t seed, SettingValues settings = {},
                        const std::filesystem::path& filesFrom = {});
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    /// Ends the run without telling the game (as a crash would), then starts a new one on
    /// the same files; it returns at once, the splash still up.
    void restart();
    /// Restarts with these --setting values, and keeps them for later restarts.
    void restartWith(SettingValues settings);
    /// Restarts on a screen (a window, --size) of this many pixels, kept for later restarts.
    void restartOnScreen(int width, int height);
    /// Makes this a player who has started this version of the game before (the first-time
    /// help and the settings migration have run), then restarts.
    void returningPlayer();

    /// Advances game time by `seconds` in frames of 1/60 s.
    void advance(double seconds);
    /// Advances time until the splash screen has gone; throws when it outlasts its 2.4 s.
    void waitForSplash();
    /// Presses the object named `name` (or the path "A/B"); false when it took no press.
    bool press(const std::string& name);
    /// Presses the card at `position` as a player would; false when it took no press.
    bool clickCard(int position);

    /// Lets new deals draw only `layout` (0-5), as if the player had switched the others
    /// off in the layout picker.
    void onlyLayout(int layout);
    /// Starts a new deal from the New Game popup (reached through the bottom bar when it is
    /// not up) and waits until it is laid out; closes the how-to-play panel that the first
    /// deal of an installation brings up.
    void dealNew();
    /// A dealt table of `layout`: onlyLayout, then dealNew.
    void dealLayout(int layout);
    /// Deals `order` (entry p: the value dealt to position p) through a replay and waits
    /// until it is laid out; the New Game popup must be out of the way (dealNew first).
    void dealOrder(const std::vector<int>& order);

    /// The headless dump of the run.
    nlohmann::json dump() const;
    /// The text of every debug-log line the run has written so far.
    std::vector<std::string> log();
    /// Whether a line the run wrote contains `part`.
    bool logHas(const std::string& part);
    /// How often the run wrote exactly `text` at error level.
    int errorLines(const std::string& text);

    scene::GameApp& app() const { return *app_; }
    gameManagerScript& gm() const;
    cardPrefabScript& card(int position) const;
    /// The object named `name` (or the path "A/B"); throws when there is none.
    engine::SceneObject& object(const std::string& name) const;
    /// Whether the object named `name` is active in the hierarchy.
    bool active(const std::string& name) const;
    const std::filesystem::path& dataDir() const { return dataDir_; }

  private:
    /// Advances frame by frame while `name` is active; throws when it outlasts `limit` s.
    void waitWhileActive(const std::string& name, double limit);
    const std::vector<engine::Log::Line>& lines();

    TempFolder folder_;  // removed after the last run has ended
    std::filesystem::path dataDir_;
    std::uint32_t seed_;
    int screenWidth_ = scene::AppConfig{}.width;
    int screenHeight_ = scene::AppConfig{}.height;
    SettingValues settings_;
    std::unique_ptr<scene::GameApp> app_;
    std::vector<engine::Log::Line> log_;
};
