#pragma once
// The engine's boundary around game code it calls back (updates, timed calls, tween
// completions, clip ends, button and listener handlers): an exception a handler lets out is
// written to the log and goes no further, so one faulty handler cannot stop the frame or
// leave the engine half-way through its bookkeeping.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Log.h"

namespace engine {

/// Runs fn; if it throws, logs "Error: <where> <name>: <message>" and returns false. The
/// texts are only put together when something went wrong, so calling this costs nothing.
template <class F>
bool guarded(Log& log, std::string_view where, std::string_view name, F&& fn) {
    std::string message;
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown exception";
    }
    std::string line = "Error: " + std::string(where);
    if (!name.empty()) line += " " + std::string(name);
    log.error(line + ": " + message);
    return false;
}

template <class F>
bool guarded(Log& log, std::string_view where, F&& fn) {
    return guarded(log, where, {}, std::forward<F>(fn));
}

}  // namespace engine
