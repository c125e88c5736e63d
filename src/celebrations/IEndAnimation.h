#pragma once
// The contract every win celebration keeps: it is readied once at start-up and may then
// be played any number of times, each play reporting its end exactly once.

#include <functional>

class gameManagerScript;

class IEndAnimation {
  public:
    virtual ~IEndAnimation() = default;

    /// Builds and plays the celebration; `animationFinished` runs exactly once when the play
    /// ends, by itself or by its close button.
    virtual void StartAnimation(std::function<void()> animationFinished) = 0;
    /// Start-up, once, while the celebration is hidden: connects its close button and keeps
    /// the controller (which must outlive it).
    virtual void InitAnimation(gameManagerScript& managerScript) = 0;
    /// Ends a play at once, exactly as the close button does; no-op when none is under way.
    virtual void endAnimation() = 0;
    /// True from StartAnimation until the play has ended.
    virtual bool isAnimating() const = 0;
};
