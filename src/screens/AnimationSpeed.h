#pragma once
// The player's animation speed: normal (the game's own timing), fast (half the time) or
// instant. It scales card flights, flips, shakes and the deal, and the panels' clips,
// through the engine's animation pace. It is a preference of this device, kept in the
// preference store and never in the game record, so the record's bytes do not change.
// Each settings panel shows it on a button that steps to the next speed when pressed.

#include <string>
#include <vector>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

class AnimationSpeed {
  public:
    enum class Speed { Normal = 0, Fast = 1, Instant = 2 };
    static constexpr int kSpeedCount = 3;
    /// The preference key that holds the speed (0 normal, 1 fast, 2 instant).
    static constexpr const char* kPreferenceKey = "animationSpeed";

    /// `engine` must outlive this.
    explicit AnimationSpeed(engine::Engine& engine) : engine_(engine) {}

    /// Makes `button` (an object with a Button part and a text child "Label") step the
    /// speed and show it; it must outlive this.
    void addButton(engine::SceneObject& button);
    /// Reads the stored speed (a value that is not one is logged and read as normal),
    /// applies it and shows it on the buttons.
    void Start();

    Speed speed() const { return speed_; }
    /// Applies `speed`, keeps it in the preference store and shows it on the buttons.
    void setSpeed(Speed speed);
    /// The engine's animation pace for a speed: 1, 0.5 or 0.
    static double pace(Speed speed);
    /// What the buttons say: "Normal", "Fast" or "Instant".
    static std::string caption(Speed speed);

  private:
    void apply();

    engine::Engine& engine_;
    std::vector<engine::SceneObject*> buttons_;
    Speed speed_ = Speed::Normal;
};
