#include "frontend/web/WebApp.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <string>

#include "frontend/headless/StateDump.h"
#include "frontend/web/Js.h"
#include "frontend/web/PointerInput.h"
#include "frontend/web/SyncedStorage.h"
#include "frontend/web/WebAudioOutput.h"
#include "frontend/web/WebDevice.h"
#include "frontend/web/WebLoop.h"
#include "scene/GameApp.h"

namespace web {

namespace {

// Everything the page's calls reach; made once by start() and kept for the page's life.
struct Running {
    explicit Running(const scene::AppConfig& config)
        : storage(config.dataDir),
          app(config, {.audio = &audio, .device = &device, .storage = &storage}) {}

    WebAudioOutput audio;
    WebDevice device;
    SyncedStorage storage;
    scene::GameApp app;
    WebLoop loop{app.engine(), audio};
    PointerInput pointer{app.engine()};
    bool ended = false;
};

Running* running = nullptr;

void end() {
    if (running == nullptr || running->ended) return;
    running->ended = true;
    running->loop.stop();
    // The game saves as it quits; the page then offers to start again.
    running->app.engine().quitting();
    tp_ended();
}

EM_BOOL onAnimationFrame(double milliseconds, void*) {
    if (running == nullptr || running->ended) return EM_FALSE;
    const bool goOn = running->loop.step(milliseconds / 1000);
    if (!goOn || running->device.quitRequested()) {
        end();
        return EM_FALSE;
    }
    return EM_TRUE;
}

}  // namespace

void start(const scene::AppConfig& config) {
    running = new Running(config);
    engine::Engine& engine = running->app.engine();
    engine.log.setSink([](const engine::Log::Line& line) {
        std::printf("%s%s\n", line.level == engine::Log::Level::Error ? "error: " : "",
                    line.text.c_str());
    });
    engine.log.info("web: " + std::to_string(engine.scene.screenWidth()) + "x" +
                    std::to_string(engine.scene.screenHeight()) + " pixels");
    emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
}

}  // namespace web

// The page's calls into the game (see page/index.html).
extern "C" {

EMSCRIPTEN_KEEPALIVE void tp_pointer(int kind, int id, float x, float y, float density,
                                     int primary) {
    if (web::running == nullptr || web::running->ended) return;
    web::running->pointer.handle(static_cast<web::PointerInput::Kind>(kind), id, x, y, density,
                                 tp_canvas_height(), primary != 0);
}

EMSCRIPTEN_KEEPALIVE void tp_back() {
    if (web::running == nullptr || web::running->ended) return;
    web::running->app.engine().input.pressBack();
}

EMSCRIPTEN_KEEPALIVE void tp_focus(int hasFocus) {
    if (web::running == nullptr || web::running->ended) return;
    web::running->app.engine().setFocus(hasFocus != 0);
    web::running->loop.redraw();
}

EMSCRIPTEN_KEEPALIVE void tp_resized() {
    if (web::running != nullptr) web::running->loop.redraw();
}

/// The state as the headless runner's `dump` prints it (the page's debug hook); the text
/// stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tp_dump() {
    static std::string text;
    text = web::running == nullptr ? "null" : headless::StateDump::of(web::running->app).dump();
    return text.c_str();
}
}
