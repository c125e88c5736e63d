#pragma once
// What the controller asks of the win celebrations, which sit above it: the scene's
// celebration manager implements it, so the controller never includes the figures.

#include <functional>
#include <vector>

namespace engine {
class SceneObject;
}
class gameManagerScript;

class WinCelebrations {
  public:
    virtual ~WinCelebrations() = default;

    /// Start-up, once: `finshedAnimation` runs each time a celebration has ended (by itself,
    /// its close button or the back key), and every celebration is readied for `managerScript`.
    virtual void Init(std::function<void()> finshedAnimation, gameManagerScript& managerScript) = 0;
    /// Plays one celebration picked at random; ignored while one is playing.
    virtual void SelectAndPlayARandomAnimation() = 0;
    /// True from the start of a celebration until it has ended.
    virtual bool isPlaying() const = 0;
    /// Ends the playing celebration at once, as its close button would; no-op when none plays.
    virtual void endPlaying() = 0;
    /// The celebration objects, each active only while it plays.
    virtual const std::vector<engine::SceneObject*>& celebrationObjects() const = 0;
};
