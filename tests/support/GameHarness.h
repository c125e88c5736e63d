#pragma once
// The real game, built headless through GameApp exactly as the program builds it,
// with a seeded Random, a fresh temporary data folder and a fixed frame step of
// 1/60 s. Tests press buttons and cards as a player would and advance game time.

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
class cardPrefabScript;

class GameHarness {
  public:
    static constexpr double kFrameStep = 1.0 / 60;

    /// Starts a run seeded with `seed`; when it returns the start-up sequence has run and
    /// the splash screen has gone.
    explicit GameHarness(std::uint32_t seed = 1,
                         std::vector<std::pair<std::string, std::string>> settings = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Advances game time by `seconds` in frames of 1/60 s.
    void advance(double seconds);
    /// Presses the card at `position` as a player would; false when it took no press.
    bool clickCard(int position);
    /// Presses the object named `name` (or the path "A/B"); false when it took no press.
    bool press(const std::string& name);
    /// The headless dump of the run.
    nlohmann::json dump() const;
    /// Lets new deals draw only `layout` (0-5), as if the player had switched the others
    /// off in the layout picker.
    void onlyLayout(int layout);
    /// Starts a new deal from the New Game popup and waits until it is laid out (and
    /// closes the how-to-play panel that the first deal of an installation brings up).
    void dealNew();
    /// Deals `order` (entry p: the value dealt to position p) through a replay and waits
    /// until it is laid out; the New Game popup must be out of the way (dealNew first).
    void dealOrder(const std::vector<int>& order);

    scene::GameApp& app() const { return *app_; }
    gameManagerScript& gm() const;
    cardPrefabScript& card(int position) const;
    /// Whether the object named `name` is active in the hierarchy.
    bool active(const std::string& name) const;
    const std::filesystem::path& dataDir() const { return dataDir_; }

  private:
    /// Advances frame by frame while `name` is active; throws when it outlasts `limit` s.
    void waitWhileActive(const std::string& name, double limit);

    TempFolder folder_;  // removed after the run has ended
    std::filesystem::path dataDir_;
    std::unique_ptr<scene::GameApp> app_;
};
