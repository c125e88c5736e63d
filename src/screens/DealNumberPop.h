#pragma once
// The number entry panel, opened from the New Game popup: a keypad to type a deal
// number, which Play deals on the layout of the table.

#include <array>
#include <cstddef>
#include <string>

namespace engine {
class SceneObject;
}
struct GameValues;
class gameManagerScript;

class DealNumberPop {
  public:
    static constexpr std::size_t kMostDigits = 9;

    engine::SceneObject* panel = nullptr;                 ///< the panel object itself
    engine::SceneObject* NumberText = nullptr;            ///< the digits typed, or what to do
    engine::SceneObject* LayoutText = nullptr;            ///< which layout the deal is played on
    std::array<engine::SceneObject*, 10> DigitButtons{};  ///< entry d types digit d
    engine::SceneObject* DeleteButton = nullptr;          ///< takes back the last digit
    engine::SceneObject* PlayButton = nullptr;            ///< deals the number typed
    engine::SceneObject* CloseButton = nullptr;           ///< closes the panel
    engine::SceneObject* NewGamePop = nullptr;            ///< the popup the panel opens from
    gameManagerScript* GameManager = nullptr;
    const GameValues* gameValues = nullptr;  ///< the record, whose layout the deal is dealt on

    /// Adds the click handlers; call once the fields are wired.
    void Start();
    /// Opens the panel with nothing typed.
    void open();
    /// Closes it with its animation.
    void close();
    /// Types digit `digit` (0-9) unless kMostDigits are typed already.
    void type(int digit);
    /// Takes back the last digit typed.
    void erase();
    /// Deals the number typed and hides the panel and the New Game popup; a number the
    /// game does not deal leaves the panel up with a line saying which numbers it takes.
    void play();
    /// End of the opening clip: the panel stops being driven by its animator.
    void OpenedFromAnimator();
    /// End of the closing clip: the panel is hidden.
    void ClosedFromAnimator();

    /// The digits typed so far.
    const std::string& typed() const { return typed_; }

  private:
    void showTyped();

    std::string typed_;
};
