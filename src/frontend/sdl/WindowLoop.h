#pragma once
// The window's main loop, paced by FramePacer: it draws only when something changed or moves,
// and otherwise sleeps in SDL's event wait until an event or the game's next timed call.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frontend/core/FramePacer.h"
#include "frontend/sdl/InputBridge.h"
#include "frontend/sdl/SceneRenderer.h"
#include "frontend/sdl/Window.h"
#include "frontend/sdl/WindowDevice.h"
#include "platform/Engine.h"

namespace sdl {

/// Developer switches of the window, from settings.
struct LoopOptions {
    std::string screenshotPath;  ///< "window.screenshot": PNG of the window after a frame
    int screenshotFrame = 1;     ///< "window.screenshotFrame": after which frame (1 = first)
    int exitAfterFrames = 0;     ///< "window.exitAfterFrames": quit after that many frames
    /// "window.screenshotAt": take the screenshot instead after the first frame at or after
    /// this many seconds of game time, then quit (negative: unused). Frames come when the
    /// game wants them, so a moment of an animation is reached by its time, not its frame.
    double screenshotAt = -1;
    /// "window.press": "Name@frame,Name@frame": after that frame, press the object of that
    /// unique name (or path "Unique/Child") as a player would (to show a panel in a
    /// screenshot, say); "key:Tab@frame" presses that key instead (see KeyPress.h).
    std::vector<std::pair<std::string, int>> presses;
    /// What marks a press as a key in "window.press".
    static constexpr const char* kKeyPrefix = "key:";

    /// Reads the settings; unusable values keep the defaults (a malformed press is logged).
    static LoopOptions fromSettings(const engine::Settings& settings, engine::Log* log = nullptr);
};

class WindowLoop {
  public:
    /// Shortest time between frames while something moves, seconds.
    static constexpr double kFrameInterval = 1.0 / 60;
    /// Longest time without a frame while a switch counts frames ("window.exitAfterFrames",
    /// "window.screenshotFrame", "window.press"), seconds, so that their counts come round
    /// on an idle table too.
    static constexpr double kCountingTick = frontend::FramePacer::kMaxFrameTime;
    /// Longest sleep on a driver without an event wait, seconds: how soon a quit asked for
    /// by a signal is seen there.
    static constexpr double kPollingSleep = 1;

    /// Drives `engine` in `window`; all three must outlive the loop.
    WindowLoop(Window& window, engine::Engine& engine, WindowDevice& device,
               LoopOptions options = {});

    /// Steps until the player closes the window or the game quits, then tells the game it
    /// is quitting (it saves). Returns the process exit code.
    int run();
    /// One pass: sleeps until the next frame is due or an event comes (rasterising what the
    /// last frame hid first, when it hid anything), hands the events to the engine, runs a
    /// frame when one is due and draws it when anything changed. False once the loop
    /// should end.
    bool step();

    /// Seconds until the next frame is due (0: now; FramePacer::kNever: not before an
    /// event): the frame interval while something changed or moves, else the next timed call
    /// of the game (or the counting tick).
    double secondsUntilDue() const;

    std::uint64_t framesRun() const { return pacer_.framesRun(); }
    std::uint64_t framesDrawn() const { return pacer_.framesDrawn(); }
    SceneRenderer& renderer() { return renderer_; }

  private:
    double now() const;
    /// True while a developer switch still waits for a frame count.
    bool countsFrames() const;
    /// Presses what "window.press" asks for after this frame.
    void pressDue();
    /// Sleeps up to `seconds`, returning early for an event.
    void waitForEvents(double seconds) const;
    /// True once the scene must be drawn again (never while the window is not shown).
    bool needsDrawing() const;
    /// Draws the scene and presents it; writes the screenshot when `screenshot`.
    void draw(bool screenshot);
    /// Keeps the scene's screen the window's drawable size.
    void syncScreenSize();

    Window& window_;
    engine::Engine& engine_;
    WindowDevice& device_;
    LoopOptions options_;
    SceneRenderer renderer_;
    InputBridge input_;
    frontend::FramePacer pacer_;
    bool quit_ = false;
    bool pollingDriver_ = false;  // the video driver cannot sleep in its event wait
    bool screenshotTaken_ = false;
};

}  // namespace sdl
