#pragma once
// A page in a browser tab cannot hold the screen in one orientation, so the game follows the
// screen's shape: at the start, and whenever the screen turns from taller than wide to wider
// than tall or back, the game takes the screen's orientation as the settings panel's switch
// would. The switch itself decides until the screen next turns (its orientation shows fitted
// inside the screen at hand). Where the browser holds the lock (an installed app, full
// screen) the setting decides and the screen follows it.

#include <optional>

namespace engine {
class Device;
}
class gameManagerScript;

namespace scene {

class ScreenFollower {
  public:
    /// What the device says of its orientation lock.
    enum Lock { kNone = 0, kAsked = 1, kHeld = 2 };

    /// `controller` must outlive the follower.
    explicit ScreenFollower(gameManagerScript& controller) : controller_(controller) {}

    /// Asks `device` to hold the screen in the record's orientation (its answer comes as a
    /// lock to `check`).
    void askForSetting(engine::Device& device) const;
    /// Looks at a screen of `width` x `height` pixels under `lock`, and turns the game when
    /// the screen has turned (a turn that must wait for a panel to close is tried again at
    /// the next call).
    void check(int width, int height, Lock lock);

  private:
    gameManagerScript& controller_;
    std::optional<bool> followedTall_;  ///< the screen's shape last followed
};

}  // namespace scene
