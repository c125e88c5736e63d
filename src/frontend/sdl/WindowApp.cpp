#include "frontend/sdl/WindowApp.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "art/AppIcon.h"
#include "frontend/sdl/LogOutput.h"
#include "frontend/sdl/MixerAudioOutput.h"
#include "frontend/sdl/SilentAudioOutput.h"
#include "frontend/sdl/Window.h"
#include "frontend/sdl/WindowDevice.h"
#include "frontend/sdl/WindowLoop.h"
#include "platform/CurlTransport.h"
#include "platform/ThreadedBackgroundWork.h"
#include "platform/ThreadedDelivery.h"
#include "scene/GameApp.h"

namespace sdl {

namespace {

std::unique_ptr<engine::HttpTransport> curlTransport(engine::Engine& engine,
                                                     const std::string& url) {
    return std::make_unique<engine::CurlTransport>(url, engine.mainThread);
}

}  // namespace

namespace {
// The window's own icon, for its title bar and the task switcher.
constexpr int kWindowIconSize = 64;
}  // namespace

int run(const scene::AppConfig& config) {
    // Made first and gone last, so that lines written while the game shuts down still land.
    LogOutput logOutput(config.logFile);
    int code = 1;
    try {
        // The desktop's scale where the video driver leaves it to the program (X11).
        const char* densitySetting = nullptr;
        for (const auto& [name, value] : config.settings) {
            if (name == kPixelDensitySetting) densitySetting = value.c_str();
        }
        Window window("Tripeaks", {config.width, config.height},
                      Window::contentScaleFrom(densitySetting, std::getenv("GDK_SCALE")));
        window.setIcon(*art::AppIcon::make(), kWindowIconSize);
        // SDL starts with the window, the run's first step.
        const Uint64 windowOpen = SDL_GetTicks64();
        std::string whyNoSound;
        std::unique_ptr<engine::AudioOutput> audio = MixerAudioOutput::open(whyNoSound);
        if (!audio) audio = std::make_unique<SilentAudioOutput>();
        WindowDevice device(window);
        // The game goes before the services it was given (declared after them).
        // The SDK stand-ins answer from a worker thread, as a phone's SDKs do, and the
        // solver searches on one; the engine takes their answers between frames.
        scene::GameApp app(
            config, {audio.get(), &device,
                     [](engine::Engine& engine) {
                         return std::make_unique<engine::ThreadedDelivery>(engine.mainThread);
                     },
                     [](engine::Engine& engine) {
                         return std::make_unique<engine::ThreadedBackgroundWork>(engine.mainThread);
                     },
                     nullptr, curlTransport});
        engine::Engine& engine = app.engine();
        logOutput.attach(engine.log);
        device.setLog(engine.log);
        engine.log.info("window: " + window.rendererName() + " renderer on the " +
                        SDL_GetCurrentVideoDriver() + " video driver");
        engine.log.info("window open " + std::to_string(windowOpen) + " ms after start");
        if (!whyNoSound.empty()) {
            // The one line a player sees on standard error; the reason goes to the log.
            std::cerr << kNoAudioLine << '\n';
            engine.log.info(whyNoSound + "; the game plays silently");
        }
        WindowLoop loop(window, engine, device,
                        LoopOptions::fromSettings(engine.settings, &engine.log));
        code = loop.run();
    } catch (const std::exception& e) {
        std::cerr << "tripeaks: " << e.what() << "\n";
        code = 1;
    }
    SDL_Quit();
    return code;
}

}  // namespace sdl
