#pragma once
// Where the window's debug log goes: a file named on the command line (appended to), else
// standard error. One line per log line; errors are marked.

#include <fstream>
#include <string>

#include "platform/Log.h"

namespace sdl {

class LogOutput {
  public:
    /// Writes to `path` (appending), or to standard error when `path` is empty or cannot be
    /// opened (which is said on standard error).
    explicit LogOutput(const std::string& path);

    /// Writes what `log` holds now and every line it gets from now on; `log` must not
    /// outlive this.
    void attach(engine::Log& log);
    void write(const engine::Log::Line& line);

  private:
    std::ofstream file_;
};

}  // namespace sdl
