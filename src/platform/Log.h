#pragma once
// The debug log: the game's diagnostic lines, in the order written. The front end
// decides where they go (standard error, a --log file); tests read them back.
// Unread lines are bounded (the newest kMaxPending are kept) so that a window left
// running for days does not grow without end; the sink still sees every line.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Log {
  public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };
    static constexpr std::size_t kMaxPending = 10000;

    void info(std::string text) { write(Level::Info, std::move(text)); }
    void error(std::string text) { write(Level::Error, std::move(text)); }

    /// Every line since the last call, oldest first; when older unread lines had to be
    /// dropped, the first line says how many.
    std::vector<Line> take() {
        std::vector<Line> lines;
        lines.reserve(pending_.size() + 1);
        if (dropped_ > 0) {
            lines.push_back(
                {Level::Info, "(" + std::to_string(dropped_) + " older log lines dropped)"});
        }
        for (auto& line : pending_) lines.push_back(std::move(line));
        pending_.clear();
        dropped_ = 0;
        return lines;
    }
    /// A sink sees each line as it is written (e.g. a log file); empty for none.
    void setSink(std::function<void(const Line&)> sink) { sink_ = std::move(sink); }

  private:
    void write(Level level, std::string text) {
        if (pending_.size() >= kMaxPending) {
            pending_.pop_front();
            ++dropped_;
        }
        pending_.push_back({level, std::move(text)});
        if (sink_) sink_(pending_.back());
    }
    std::deque<Line> pending_;
    std::size_t dropped_ = 0;
    std::function<void(const Line&)> sink_;
};

}  // namespace engine
