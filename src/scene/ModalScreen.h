#pragma once
// A screen of a platform service shown in front of the game (an advert, the services'
// leaderboard, the store's update screen): while it is up it holds the back key, which
// then goes to it alone, as on a phone, where such screens are activities of their own.

#include <cstdint>
#include <functional>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace scene {

class ModalScreen {
  public:
    /// `root` is the screen's hidden object; both must outlive it.
    ModalScreen(engine::Engine& engine, engine::SceneObject& root) : engine_(engine), root_(root) {}
    ~ModalScreen();
    ModalScreen(const ModalScreen&) = delete;
    ModalScreen& operator=(const ModalScreen&) = delete;

    /// Shows the screen; until dismissed the back key runs `onBack` and nothing else.
    void open(std::function<void()> onBack);
    /// Hides the screen and gives the back key back to the game.
    void dismiss();
    bool showing() const;
    engine::SceneObject& root() const { return root_; }

  private:
    engine::Engine& engine_;
    engine::SceneObject& root_;
    std::uint64_t backGrab_ = 0;
};

}  // namespace scene
