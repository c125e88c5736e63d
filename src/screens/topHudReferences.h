#pragma once
// The top bar in its landscape and portrait variants: the game clock and the score.
// Both variants always hold the same texts, so swapping them needs no refresh.

#include <string>

namespace engine {
class SceneObject;
}

class topHudReferences {
  public:
    // Objects carrying a Text part.
    engine::SceneObject* TimerLandscapeText = nullptr;
    engine::SceneObject* ScoreLandscapeText = nullptr;
    engine::SceneObject* TimerPortraitText = nullptr;
    engine::SceneObject* ScorePortraitText = nullptr;
    // The two variants of the bar; exactly the one of the current orientation is active.
    engine::SceneObject* TopHudPortrait = nullptr;
    engine::SceneObject* TopHudLandscape = nullptr;

    /// Writes the clock text into both variants.
    void SetTimerText(const std::string& timerTextString);
    /// Writes the score text into both variants.
    void SetScoreText(const std::string& scoreTextString);
};
