#pragma once
// The debug log: the game's diagnostic lines, in the order written. The front end
// decides where they go (standard error, a --log file); tests read them back.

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

    void info(std::string text) { write(Level::Info, std::move(text)); }
    void error(std::string text) { write(Level::Error, std::move(text)); }

    /// Every line since the last call, oldest first.
    std::vector<Line> take() { return std::exchange(pending_, {}); }
    /// A sink sees each line as it is written (e.g. a log file); empty for none.
    void setSink(std::function<void(const Line&)> sink) { sink_ = std::move(sink); }

private:
    void write(Level level, std::string text) {
        pending_.push_back({level, std::move(text)});
        if (sink_) sink_(pending_.back());
    }
    std::vector<Line> pending_;
    std::function<void(const Line&)> sink_;
};

}  // namespace engine
