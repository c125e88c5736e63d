/*
 * Routes debug log lines to a file, standard error or nowhere.
 */
#include "frontend/sdl/LogOutput.h"

#include <iostream>

namespace sdl {

LogOutput::LogOutput(const std::string& path) {
    if (path.empty()) return;
    // Set for file paths too, so write falls back to standard error if opening fails.
    toStandardError_ = true;
    if (path == kStandardError) return;
    file_.open(path, std::ios::app);
    if (!file_) std::cerr << "tripeaks: cannot write the log file; logging to standard error\n";
}

void LogOutput::attach(engine::Log& log) {
    // Earlier lines go out before the sink is set, which keeps the log in order.
    for (const engine::Log::Line& line : log.take()) write(line);
    log.setSink([this](const engine::Log::Line& line) { write(line); });
}

void LogOutput::write(const engine::Log::Line& line) {
    if (!file_.is_open() && !toStandardError_) return;
    std::ostream& out = file_.is_open() ? static_cast<std::ostream&>(file_) : std::cerr;
    out << (line.level == engine::Log::Level::Error ? "error: " : "") << line.text << '\n';
    // Flushed per line so the last ones survive a crash.
    out.flush();
}

}  // namespace sdl
