#pragma once
// The device as the game sees it in a browser: the screen is the page's canvas, the
// orientation asked for is asked of the browser (granted only where it allows a lock; the
// game fits itself into whatever shape the screen has), addresses open in a new tab, and
// quitting ends the page's loop.

#include "platform/Device.h"

namespace web {

class WebDevice : public engine::Device {
  public:
    /// The canvas's size in pixels.
    int screenWidth() const override;
    int screenHeight() const override;
    void requestOrientation(bool portrait) override;
    /// What the browser knows of its connection.
    bool internetReachable() const override;
    /// Opens http and https addresses in a new tab; anything else is refused.
    void openUrl(const std::string& url) override;
    void quit() override { quitRequested_ = true; }
    /// Today as the page's Date says, in the browser's time zone.
    engine::LocalDate localDate() const override;

    bool quitRequested() const { return quitRequested_; }

  private:
    bool quitRequested_ = false;
};

}  // namespace web
