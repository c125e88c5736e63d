#pragma once
// The desktop and headless stand-in for a phone: records what the game asks for. Front
// ends plug their own reactions in (the window resizes itself, opens addresses).

#include <functional>
#include <string>
#include <vector>

#include "platform/Device.h"

namespace engine {

class LocalDevice : public Device {
  public:
    LocalDevice(int width, int height, bool internetReachable)
        : width_(width), height_(height), reachable_(internetReachable) {}

    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    /// Records the request; without an orientation handler the screen's sides swap at once
    /// when they do not match the request.
    void requestOrientation(bool portrait) override;
    bool internetReachable() const override { return reachable_; }
    /// Records the address and hands it to the url handler if one is set.
    void openUrl(const std::string& url) override;
    void quit() override { quitRequested_ = true; }

    /// The front end reports the real screen size.
    void setScreenSize(int width, int height);
    void setInternetReachable(bool reachable) { reachable_ = reachable; }
    /// Replaces the default reaction to an orientation request.
    std::function<void(bool portrait)> orientationHandler;
    /// Called with every address opened (the window hands it to the desktop's opener).
    std::function<void(const std::string&)> urlHandler;
    /// Called with the new size whenever the screen size changes.
    std::function<void(int width, int height)> screenSizeListener;

    bool quitRequested() const { return quitRequested_; }
    /// Orientation requests so far (true = portrait), oldest first.
    const std::vector<bool>& orientationRequests() const { return orientationRequests_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  private:
    int width_, height_;
    bool reachable_;
    bool quitRequested_ = false;
    std::vector<bool> orientationRequests_;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
