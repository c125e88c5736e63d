#pragma once
// The lose panel's component: answers its two clip-end events, and, for a deal that could
// have been won, says until which move the player was on a winning line, with a button
// that takes the table back there and one that shows a winning line from there.

#include <functional>
#include <optional>
#include <string>

namespace engine {
class SceneObject;
}
class DealReview;

class YouLosePop {
  public:
    /// The lose panel object itself.
    engine::SceneObject* panel = nullptr;
    /// The winning line's text and its two buttons (scene objects; hidden unless the deal
    /// could have been won).
    engine::SceneObject* WinningLineText = nullptr;
    engine::SceneObject* BackToLineButton = nullptr;
    engine::SceneObject* ShowMeButton = nullptr;
    /// Where the winning line is looked for, taken back to and shown.
    DealReview* review = nullptr;
    /// Lays the panel out with the winning line's band (true) or without it (the scene's
    /// arrangement of its objects).
    std::function<void(bool withLine)> arrange;

    /// Start-up, once wired: the two buttons' click handlers.
    void Init();
    /// Shows the text and the buttons for a last winnable table after `moves` moves, or
    /// hides them (none).
    void showWinningLine(std::optional<int> moves);
    /// What the text says for a last winnable table after `moves` moves.
    static std::string lineText(int moves);

    /// End of the opening clip: disables the panel's animator. (The name is shared with
    /// the win panel so both panels' clips call the same event.)
    void YouWinPanelAnimatorDisable();
    /// End of the closing clip (also the instant hide): deactivates the panel.
    void YouLoosePopOffFromAnimator();

  private:
    /// The panel goes at once and `goBack` takes the table back; with nothing to go back
    /// to, the press does nothing.
    void leaveFor(bool (DealReview::*goBack)());
};
