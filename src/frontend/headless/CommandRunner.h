#pragma once
// Carries out the headless runner's commands on one run of the game, one line at a
// time: wait, click, card, key, back, focus, quit, dump and log. Answers go to `out`; a
// malformed or unknown line gets one error line on `err` and changes nothing.

#include <iosfwd>
#include <string_view>

namespace engine {
class SceneObject;
}
namespace scene {
class GameApp;
}

namespace headless {

class CommandRunner {
  public:
    /// Seconds of one simulated frame.
    static constexpr double kFrameStep = 1.0 / 60;
    /// The longest single `wait`, seconds (a day), so no line can stall the runner.
    static constexpr double kLongestWait = 86400;

    /// All three must outlive the runner.
    CommandRunner(scene::GameApp& app, std::ostream& out, std::ostream& err)
        : app_(app), out_(out), err_(err) {}

    /// Runs one command line (blank lines and lines starting with '#' do nothing).
    /// Returns false once the run should end (`quit`, or the game asked to quit).
    bool execute(std::string_view line);

  private:
    void wait(std::string_view argument);
    void click(std::string_view argument);
    void card(std::string_view argument);
    void key(std::string_view argument);
    void press(engine::SceneObject& object, std::string_view name);
    void focus(std::string_view argument);
    void printLog();
    void error(std::string_view line, std::string_view why);

    scene::GameApp& app_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace headless
