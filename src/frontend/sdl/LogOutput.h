#pragma once
// Where the window's debug log goes: a file named on the command line (appended to), or
// standard error when that name is "-"; without one the log stays in memory only, so a
// desktop program keeps its terminal quiet. One line per log line; errors are marked.

#include <fstream>
#include <string>

#include "platform/Log.h"

namespace sdl {

class LogOutput {
  public:
    /// Writes to `path` (appending), to standard error when `path` is "-" or cannot be
    /// opened (which is said there), and nowhere when `path` is empty.
    explicit LogOutput(const std::string& path);

    /// Writes what `log` holds now and every line it gets from now on; `log` must not
    /// outlive this.
    void attach(engine::Log& log);
    void write(const engine::Log::Line& line);

    /// The name that sends the log to standard error.
    static constexpr const char* kStandardError = "-";

  private:
    std::ofstream file_;
    bool toStandardError_ = false;
};

}  // namespace sdl
