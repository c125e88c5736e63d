#pragma once
// Runs an action each time a panel comes into view: the engine has no activation event,
// but an update owned by the panel runs only while the panel is active, so a frame that
// follows one without it is the first one shown.

#include <cstdint>
#include <functional>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

class ShownWatch {
  public:
    /// From now on `onShown` runs in the first frame `panel` is active after being hidden
    /// (or at all), before anything is drawn. `engine` and `panel` must outlive the watch.
    ShownWatch(engine::Engine& engine, engine::SceneObject& panel, std::function<void()> onShown);
    ~ShownWatch();
    ShownWatch(const ShownWatch&) = delete;
    ShownWatch& operator=(const ShownWatch&) = delete;

  private:
    engine::Engine& engine_;
    std::uint64_t update_ = 0;
    std::uint64_t lastActiveFrame_ = 0;
};
