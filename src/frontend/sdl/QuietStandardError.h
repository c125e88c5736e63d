#pragma once
// Sends what the process writes to standard error to nowhere while it lives, and puts
// standard error back when it goes. Sound libraries (ALSA, JACK) print screens of their
// own complaints there when a machine has no sound card; the game says that in one line.

namespace sdl {

class QuietStandardError {
  public:
    /// Standard error goes to /dev/null from now on (unchanged when that cannot be done).
    QuietStandardError();
    /// Puts standard error back as it was.
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace sdl
