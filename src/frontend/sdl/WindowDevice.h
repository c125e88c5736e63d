#pragma once
// The device as the game sees it in a window: the screen is the window's drawable area,
// orientation is the window's shape, addresses open in the desktop's browser.

#include <string>

#include "frontend/sdl/Window.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace sdl {

class WindowDevice : public engine::Device {
  public:
    /// Works on `window`, which must outlive this.
    explicit WindowDevice(Window& window) : window_(window) {}

    /// Where refusals and failures are written (the engine's log, made after the device).
    void setLog(engine::Log& log) { log_ = &log; }

    /// The drawable size in pixels.
    int screenWidth() const override { return window_.pixelSize().width; }
    int screenHeight() const override { return window_.pixelSize().height; }
    /// Reshapes the window (9:16 or 16:9); the screen size follows when the window manager
    /// grants it.
    void requestOrientation(bool portrait) override { window_.setShape(portrait); }
    /// A desktop counts as connected; the stand-in services need no network.
    bool internetReachable() const override { return true; }
    /// Opens http and https addresses in the browser; anything else is refused with a log line.
    void openUrl(const std::string& url) override;
    /// Ends the window's loop after the current frame.
    void quit() override { quitRequested_ = true; }

    bool quitRequested() const { return quitRequested_; }

    /// True for an http:// or https:// address with a host and no blanks or control characters.
    static bool isWebAddress(const std::string& url);

  private:
    void logError(const std::string& text);

    Window& window_;
    engine::Log* log_ = nullptr;
    bool quitRequested_ = false;
};

}  // namespace sdl
