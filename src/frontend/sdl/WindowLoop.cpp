#include "frontend/sdl/WindowLoop.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace sdl {

LoopOptions LoopOptions::fromSettings(const engine::Settings& settings, engine::Log* log) {
    LoopOptions options;
    options.screenshotPath = settings.text("window.screenshot", "");
    options.screenshotFrame = std::max(1, settings.integer("window.screenshotFrame", 1));
    options.exitAfterFrames = std::max(0, settings.integer("window.exitAfterFrames", 0));
    options.screenshotAt = settings.number("window.screenshotAt", -1);
    const std::string presses = settings.text("window.press", "");
    std::size_t start = 0;
    while (start < presses.size()) {
        const std::size_t end = std::min(presses.find(',', start), presses.size());
        const std::string item = presses.substr(start, end - start);
        const std::size_t at = item.rfind('@');
        int frame = 0;
        if (at != std::string::npos) {
            const char* digits = item.c_str() + at + 1;
            std::from_chars(digits, item.c_str() + item.size(), frame);
        }
        if (at == std::string::npos || at == 0 || frame < 1) {
            if (log) log->error("window.press: \"" + item + "\" is not Name@frame; skipped");
        } else {
            options.presses.emplace_back(item.substr(0, at), frame);
        }
        start = end + 1;
    }
    return options;
}

WindowLoop::WindowLoop(Window& window, engine::Engine& engine, WindowDevice& device,
                       LoopOptions options)
    : window_(window),
      engine_(engine),
      device_(device),
      options_(std::move(options)),
      renderer_(window.renderer()),
      input_(engine, window),
      pacer_(engine, kFrameInterval) {
    // Drivers without a real event wait (offscreen, dummy) would make SDL poll every
    // millisecond; nothing arrives there from outside, so a plain sleep serves.
    pollingDriver_ = Window::displayless();
    // The first frame is due at once: nothing is on the screen yet.
    pacer_.start(now(), kFrameInterval);
    syncScreenSize();
}

double WindowLoop::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

int WindowLoop::run() {
    while (step()) {
    }
    engine_.log.info("window: " + std::to_string(framesRun()) + " frames run, " +
                     std::to_string(framesDrawn()) + " drawn");
    engine_.quitting();
    return 0;
}

bool WindowLoop::needsDrawing() const {
    // A minimised or hidden window keeps the game's timed calls running but draws nothing; the restore or expose event asks for a redraw when it shows again.
    if (SDL_GetWindowFlags(window_.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) {
        return false;
    }
    return pacer_.changed();
}

double WindowLoop::secondsUntilDue() const {
    std::optional<double> screenshotAt;
    if (options_.screenshotAt >= 0 && !screenshotTaken_) screenshotAt = options_.screenshotAt;
    if (countsFrames()) {
        const double tick = engine_.clock.time() + kCountingTick;
        screenshotAt = std::min(screenshotAt.value_or(tick), tick);
    }
    return pacer_.secondsUntilDue(now(), needsDrawing(), screenshotAt);
}

bool WindowLoop::countsFrames() const {
    const std::uint64_t frames = framesRun();
    if (options_.exitAfterFrames > 0) return true;
    if (!options_.screenshotPath.empty() && !screenshotTaken_ && options_.screenshotAt < 0) {
        return true;
    }
    return std::any_of(options_.presses.begin(), options_.presses.end(), [frames](const auto& p) {
        return static_cast<std::uint64_t>(p.second) > frames;
    });
}

void WindowLoop::waitForEvents(double seconds) const {
    if (pollingDriver_) seconds = std::min(seconds, kPollingSleep);
    if (seconds == frontend::FramePacer::kNever) {
        SDL_WaitEvent(nullptr);
        return;
    }
    // Whole milliseconds, at most a day at a time (SDL counts them in an int).
    const int ms = static_cast<int>(std::ceil(std::min(seconds, 86400.0) * 1000));
    if (ms <= 0) return;
    if (pollingDriver_) {
        SDL_Delay(static_cast<Uint32>(ms));
    } else {
        SDL_WaitEventTimeout(nullptr, ms);
    }
}

bool WindowLoop::step() {
    // An idle moment after a frame that hid most of the scene (the splash over the table)
    // rasterises what it hid, so that the frame which uncovers it does not stall.
    if (!needsDrawing() && secondsUntilDue() > 0) renderer_.prepareHidden(engine_.scene);
    waitForEvents(secondsUntilDue());
    const bool caughtUp = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && pacer_.catchUp(now());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (input_.handle(event)) {
            case InputBridge::Outcome::Quit:
                quit_ = true;
                break;
            case InputBridge::Outcome::Redraw:
                pacer_.redraw();
                renderer_.redrawAll();
                break;
            case InputBridge::Outcome::None:
                break;
        }
    }
    if (quit_ || device_.quitRequested()) return false;
    // Events may wake the loop early; the engine still runs at most one frame an interval
    // (but for the answer to events that followed an idle sleep).
    if (!caughtUp && secondsUntilDue() > 0) return true;

    syncScreenSize();
    pacer_.runFrame(now());
    pressDue();
    const bool timed = options_.screenshotAt >= 0;
    const bool screenshot =
        !options_.screenshotPath.empty() && !screenshotTaken_ &&
        (timed ? engine_.clock.time() >= options_.screenshotAt
               : framesRun() == static_cast<std::uint64_t>(options_.screenshotFrame));
    if (screenshot || needsDrawing()) draw(screenshot);
    if (screenshot) {
        screenshotTaken_ = true;
        if (timed) return false;
    }
    if (options_.exitAfterFrames > 0 &&
        framesRun() >= static_cast<std::uint64_t>(options_.exitAfterFrames)) {
        return false;
    }
    return !device_.quitRequested();
}

void WindowLoop::pressDue() {
    for (const auto& [name, frame] : options_.presses) {
        if (static_cast<std::uint64_t>(frame) != framesRun()) continue;
        if (name.rfind(LoopOptions::kKeyPrefix, 0) == 0) {
            const auto press =
                engine::keyFromName(name.substr(std::strlen(LoopOptions::kKeyPrefix)));
            if (press) {
                engine_.input.pressKey(*press);
            } else {
                engine_.log.error("window.press: " + name + " names no key");
            }
            continue;
        }
        engine::SceneObject* target = engine_.scene.findUnique(name);
        if (target == nullptr || !engine_.pressObject(*target)) {
            engine_.log.error("window.press: " + name + " could not be pressed at frame " +
                              std::to_string(frame));
        }
    }
}

void WindowLoop::draw(bool screenshot) {
    SDL_Renderer* r = window_.renderer();
    renderer_.draw(engine_.scene);
    pacer_.drawn();
    Uint64 screenshotTime = 0;
    if (screenshot) {
        const Uint64 start = SDL_GetTicks64();
        if (window_.saveScreenshot(options_.screenshotPath)) {
            engine_.log.info("screenshot written");
        } else {
            engine_.log.error("screenshot could not be written");
        }
        screenshotTime = SDL_GetTicks64() - start;
    }
    SDL_RenderPresent(r);
    if (framesDrawn() == 1) {
        // Counted once presented (the software renderer does its drawing then), without
        // the time a screenshot took. SDL starts with the window, the run's first step.
        engine_.log.info("first frame drawn " + std::to_string(SDL_GetTicks64() - screenshotTime) +
                         " ms after start");
    }
}

void WindowLoop::syncScreenSize() {
    const PixelSize size = window_.pixelSize();
    if (size.width == engine_.scene.screenWidth() && size.height == engine_.scene.screenHeight()) {
        return;
    }
    engine_.scene.setScreenSize(size.width, size.height);
    pacer_.redraw();
}

}  // namespace sdl
