#include "frontend/web/WebApp.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "frontend/core/BrowserKey.h"
#include "frontend/headless/StateDump.h"
#include "frontend/web/FetchTransport.h"
#include "frontend/web/Js.h"
#include "frontend/web/PointerInput.h"
#include "frontend/web/SyncedStorage.h"
#include "frontend/web/WebAudioOutput.h"
#include "frontend/web/WebDevice.h"
#include "frontend/web/WebLoop.h"
#include "scene/AccessibleLayer.h"
#include "scene/GameApp.h"
#include "scene/ScreenFollower.h"

namespace web {

namespace {

// Everything the page's calls reach; made once by start() and kept for the page's life.
struct Running;
Running* running = nullptr;

// The game services' answers wake the page's loop, which sleeps while nothing moves.
std::unique_ptr<engine::HttpTransport> fetchTransport(engine::Engine& engine,
                                                      const std::string& url);

struct Running {
    explicit Running(const scene::AppConfig& config)
        : storage(config.dataDir),
          app(config, {.audio = &audio,
                       .device = &device,
                       .storage = &storage,
                       .transport = fetchTransport}) {}

    WebAudioOutput audio;
    WebDevice device;
    SyncedStorage storage;
    scene::GameApp app;
    WebLoop loop{app.engine(), audio};
    PointerInput pointer{app.engine()};
    scene::ScreenFollower follower{app.controller()};
    bool ended = false;
    // What the page's accessible layer shows already.
    std::uint64_t announced = 0;
    std::uint64_t targetsShown = 0;
    double targetsRead = 0;  // page time of the last reading of the targets
};

std::unique_ptr<engine::HttpTransport> fetchTransport(engine::Engine& engine,
                                                      const std::string& url) {
    return std::make_unique<FetchTransport>(url, engine.mainThread, [] {
        if (running != nullptr && !running->ended) running->loop.wake();
    });
}

void end() {
    if (running == nullptr || running->ended) return;
    running->ended = true;
    running->loop.stop();
    // The game saves as it quits; the page then offers to start again.
    running->app.engine().quitting();
    tp_ended();
}

// While something moves, the targets are read a few times a second; where it comes to rest
// they are read at once, so the page always ends up with the targets at rest.
constexpr double kTargetsWhileMoving = 0.25;

// Hands the page's accessible layer what changed since it was last told: the newest
// announcement and the targets (see Js.h).
void tellAccessibleLayer(Running& r) {
    const scene::AccessibleLayer layer(r.app.scene());
    if (layer.announcementRevision() != r.announced) {
        r.announced = layer.announcementRevision();
        tp_announce(layer.announcement().c_str());
    }
    const double now = tp_now_seconds();
    if (r.loop.moving() && now - r.targetsRead < kTargetsWhileMoving) return;
    r.targetsRead = now;
    const std::uint64_t targets = layer.refreshTargets();
    if (targets == r.targetsShown) return;
    r.targetsShown = targets;
    tp_access_targets(layer.targetsJson().c_str());
}

// Something from the page (input, focus, a resize) reaches the game as it stands at the
// page's present time, and the loop then looks at what it changed.
template <class Deliver>
void fromPage(Deliver deliver) {
    if (running == nullptr || running->ended) return;
    running->loop.catchUp(tp_now_seconds());
    deliver(*running);
    running->loop.wake();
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
    // Where the browser can hold the screen, it holds it as the setting says; elsewhere the
    // refusal lets the game follow the screen (ScreenFollower).
    running->follower.askForSetting(running->device);
    running->loop.wake();
}

}  // namespace web

// The page's calls into the game (see page/index.html).
extern "C" {

/// The loop's wake-up (see tp_wake_in).
EMSCRIPTEN_KEEPALIVE void tp_animation_frame() {
    web::Running* running = web::running;
    if (running == nullptr || running->ended) return;
    running->follower.check(tp_canvas_width(), tp_canvas_height(),
                            static_cast<scene::ScreenFollower::Lock>(tp_orientation_lock()));
    if (!running->loop.step(tp_now_seconds()) || running->device.quitRequested()) {
        web::end();
        return;
    }
    web::tellAccessibleLayer(*running);
}

EMSCRIPTEN_KEEPALIVE void tp_pointer(int kind, int id, float x, float y, float density,
                                     int primary) {
    web::fromPage([=](web::Running& r) {
        r.pointer.handle(static_cast<web::PointerInput::Kind>(kind), id, x, y, density,
                         tp_canvas_height(), primary != 0);
    });
}

/// A key went down (the browser's `key` value and modifiers, see frontend::browserKey);
/// returns 1 when the game answers it, so the page keeps the browser from acting on it too.
EMSCRIPTEN_KEEPALIVE int tp_key(const char* key, int ctrl, int shift, int repeat) {
    const std::optional<engine::KeyPress> press =
        frontend::browserKey(key, ctrl != 0, shift != 0, repeat != 0);
    if (!press || !engine::answeredByGame(*press)) return 0;
    web::fromPage([&](web::Running& r) { r.app.engine().input.pressKey(*press); });
    return 1;
}

/// A button of the accessible layer was pressed: target `index` of the list the page was
/// given with `revision` (an older list's press is dropped).
EMSCRIPTEN_KEEPALIVE void tp_press_target(double revision, int index) {
    if (index < 0) return;
    web::fromPage([=](web::Running& r) {
        scene::AccessibleLayer(r.app.scene())
            .press(static_cast<std::uint64_t>(revision), static_cast<std::size_t>(index));
    });
}

EMSCRIPTEN_KEEPALIVE void tp_back() {
    web::fromPage([](web::Running& r) { r.app.engine().input.pressBack(); });
}

EMSCRIPTEN_KEEPALIVE void tp_focus(int hasFocus) {
    web::fromPage([=](web::Running& r) {
        r.app.engine().setFocus(hasFocus != 0);
        r.loop.redraw();
    });
}

EMSCRIPTEN_KEEPALIVE void tp_resized() {
    web::fromPage([](web::Running& r) { r.loop.redraw(); });
}

/// The state as the headless runner's `dump` prints it (the page's debug hook), at the page's
/// present time; the text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tp_dump() {
    static std::string text;
    if (web::running != nullptr) web::running->loop.catchUp(tp_now_seconds());
    text = web::running == nullptr ? "null" : headless::StateDump::of(web::running->app).dump();
    return text.c_str();
}
}
