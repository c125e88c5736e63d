#pragma once
// The rate prompt: after every few won deals it stands in for the win panel with five
// stars, Submit, Later and a close button. Four or five stars open the game's store page;
// any submitted rating (none chosen included) marks the player as having rated, which ends
// the prompt for good. Every way out leads on to the win panel.

#include <string>
#include <vector>

namespace engine {
class Engine;
class SceneObject;
class Animator;
}  // namespace engine
class RateUsHost;

class RateUsScript {
  public:
    /// The store page address's setting.
    static constexpr const char* kStorePageSetting = "store.pageUrl";
    static constexpr int kStars = 5;

    /// `panel` is the prompt's object (its animator is the prompt's); both must outlive it.
    RateUsScript(engine::Engine& engine, engine::SceneObject& panel);

    // Buttons (scene objects carrying a Button part).
    engine::SceneObject* Star1 = nullptr;
    engine::SceneObject* Star2 = nullptr;
    engine::SceneObject* Star3 = nullptr;
    engine::SceneObject* Star4 = nullptr;
    engine::SceneObject* Star5 = nullptr;
    engine::SceneObject* LaterButton = nullptr;
    engine::SceneObject* SubmitButton = nullptr;
    engine::SceneObject* closeButton = nullptr;
    /// The filled-star pictures, first star first; star i shows when i < the chosen number.
    std::vector<engine::SceneObject*> starImage;

    /// Once, by the panel controller at start-up: keeps it and the panel's animator and
    /// wires the buttons.
    void init(RateUsHost& val);
    /// Closes the prompt at once and opens the win panel.
    void CloseFN();
    /// End of the opening clip: the animator stops driving the open prompt.
    void AnimationComplete();

    /// The number of stars chosen so far (0 until a star is pressed).
    int chosenStars() const { return starValue; }

  private:
    void starFN(int stars);
    void submitFN();
    void laterFN();

    engine::Engine& engine_;
    engine::SceneObject& panel_;
    int starValue = 0;
    engine::Animator* rateUsAnimator = nullptr;
    RateUsHost* popUpHandlerScript = nullptr;
};
