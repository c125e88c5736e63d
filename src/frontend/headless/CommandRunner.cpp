/*
 * Turns one line of text at a time into an action on the running game: the first word picks a
 * handler and the rest is its argument. Handlers check the argument before they press an object,
 * feed input or move the game's time forward. Replies go to `out_` and complaints to `err_`. A bad
 * command does not end the run: `execute` returns false only for a bare `quit` or once the local
 * device has asked to quit.
 */
#include "frontend/headless/CommandRunner.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "controller/cardPrefabScript.h"
#include "controller/gameManagerScript.h"
#include "frontend/headless/StateDump.h"
#include "platform/Engine.h"
#include "platform/KeyPress.h"
#include "platform/NumberText.h"
#include "scene/GameApp.h"

namespace headless {

namespace {

// Carriage returns count as blanks, so a line with CRLF endings still matches its command. The
// result is a view into the caller's text.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

bool CommandRunner::execute(std::string_view rawLine) {
    const std::string_view line = trim(rawLine);
    if (line.empty() || line.front() == '#') return true;
    // Without a blank this is npos, and `substr` then takes the whole line as the command.
    const auto space = line.find_first_of(" \t");
    const std::string_view command = line.substr(0, space);
    const std::string_view argument =
        space == std::string_view::npos ? std::string_view{} : trim(line.substr(space));
    // Commands without an argument match only when bare, so `quit now` is reported as unknown and
    // the game goes on.
    const bool bare = argument.empty();

    if (command == "wait") {
        wait(argument);
    } else if (command == "click") {
        click(argument);
    } else if (command == "card") {
        card(argument);
    } else if (command == "key") {
        key(argument);
    } else if (command == "focus") {
        focus(argument);
    } else if (command == "back" && bare) {
        app_.engine().input.pressBack();
        app_.advance(kFrameStep, kFrameStep);  // the key is seen by the next frame
    } else if (command == "quit" && bare) {
        app_.engine().quitting();
        return false;
    } else if (command == "dump" && bare) {
        out_ << StateDump::of(app_).dump() << '\n';
    } else if (command == "log" && bare) {
        printLog();
    } else {
        error(line, "unknown command");
    }
    // Flushing after each command lets a program reading through a pipe see the reply before it
    // sends the next line.
    out_.flush();
    const engine::LocalDevice* device = app_.localDevice();
    return device == nullptr || !device->quitRequested();
}

void CommandRunner::wait(std::string_view argument) {
    double seconds = 0;
    // NaN would slip past both range comparisons, which are false for it, hence the `isfinite`
    // test.
    if (!engine::readNumber(argument, seconds) || !std::isfinite(seconds) || seconds < 0 ||
        seconds > kLongestWait) {
        error("wait " + std::string(argument), "needs seconds from 0 to 86400");
        return;
    }
    app_.advance(seconds, kFrameStep);
}

void CommandRunner::click(std::string_view argument) {
    if (argument.empty()) {
        error("click", "needs an object name or path");
        return;
    }
    engine::Scene& scene = app_.engine().scene;
    // Only the first path segment is checked: for `A/B` that is `A`. A name with no match passes
    // here and is reported as missing below.
    if (scene.findAll(argument.substr(0, argument.find('/'))).size() > 1) {
        error("click " + std::string(argument),
              "the name is not unique; give a path from a unique ancestor (A/B)");
        return;
    }
    engine::SceneObject* target = scene.findUnique(argument);
    if (target == nullptr) {
        error("click " + std::string(argument), "no such object");
        return;
    }
    press(*target, argument);
}

void CommandRunner::card(std::string_view argument) {
    int position = -1;
    const std::vector<cardPrefabScript*>& cards = app_.controller().cards;
    // The number indexes the controller's current `cards`, so after a shuffle it names a place on
    // the table, not a card value.
    if (!engine::readNumber(argument, position) || position < 0 ||
        position >= static_cast<int>(cards.size())) {
        error("card " + std::string(argument), "needs a position from 0 to 51");
        return;
    }
    press(cards[position]->object(), argument);
}

void CommandRunner::press(engine::SceneObject& object, std::string_view name) {
    // A press the engine does not accept is a normal reply on `out_`, not an error.
    if (!app_.engine().pressObject(object)) out_ << "ignored " << name << '\n';
}

void CommandRunner::key(std::string_view argument) {
    const std::optional<engine::KeyPress> press = engine::keyFromName(argument);
    if (!press) {
        error("key " + std::string(argument),
              "needs a key: Left, Right, Up, Down, Enter, Space, Tab, Shift+Tab, Escape, D, U, "
              "H, N or Ctrl+Z");
        return;
    }
    app_.engine().input.pressKey(*press);
    // Escape is the back key, seen by the next frame; the others act at once.
    if (press->key == engine::Key::Escape) app_.advance(kFrameStep, kFrameStep);
}

void CommandRunner::focus(std::string_view argument) {
    if (argument == "on") {
        app_.engine().setFocus(true);
    } else if (argument == "off") {
        app_.engine().setFocus(false);
    } else {
        error("focus " + std::string(argument), "needs on or off");
    }
}

void CommandRunner::printLog() {
    for (const engine::Log::Line& line : app_.engine().log.take()) out_ << line.text << '\n';
}

// `wait -1` prints "tripeaks: needs seconds from 0 to 86400: wait -1".
void CommandRunner::error(std::string_view line, std::string_view why) {
    err_ << "tripeaks: " << why << ": " << line << '\n';
}

}  // namespace headless
