#pragma once
// What the phone (or desktop) offers about itself.

#include <string>

namespace engine {

/// A calendar day as the device's clock and time zone name it.
struct LocalDate {
    int year = 1970;
    int month = 1;  ///< 1 .. 12
    int day = 1;    ///< 1 .. 31
};

class Device {
  public:
    virtual ~Device() = default;
    /// Screen size in pixels.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    /// Asks for a portrait (true) or landscape screen; the screen size follows when granted.
    virtual void requestOrientation(bool portrait) = 0;
    /// True when the device reports a network connection (signing in needs one).
    virtual bool internetReachable() const = 0;
    /// Opens an address (a store page) outside the game.
    virtual void openUrl(const std::string& url) = 0;
    /// Asks the application to end after the current frame.
    virtual void quit() = 0;
    /// Today where the player is: the system clock in the local time zone.
    virtual LocalDate localDate() const;
};

}  // namespace engine
