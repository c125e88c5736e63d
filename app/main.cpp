// tripeaks: parses the flags and hands the run to the window or the headless runner.

#include <iostream>
#include <memory>
#include <utility>

#include "Options.h"
#include "SolveCommand.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/CurlTransport.h"
#ifdef TRIPEAKS_WINDOW
#include "frontend/sdl/WindowApp.h"
#endif

int main(int argc, char** argv) {
    auto parsed = parseOptions(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "tripeaks: " << *error << "\n";
        return 2;
    }
    // The whole command line has been parsed by now, so a bad flag next to --help still ends with
    // status 2. When several modes are given together, the first test below wins: help, version,
    // solve, then headless.
    const auto& options = std::get<Options>(parsed);
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    if (options.version) {
        std::cout << "tripeaks " << TRIPEAKS_VERSION << "\n";
        return 0;
    }
    if (options.solve) {
        std::cout << solveReport(options.solve->layout, options.solve->deal);
        return 0;
    }
    if (options.headless) {
        // The game services' answers come from libcurl's thread, between frames.
        scene::FrontEndServices services;
        services.transport = [](engine::Engine& engine, const std::string& url) {
            return std::make_unique<engine::CurlTransport>(url, engine.mainThread);
        };
        return headless::run(options.config, std::cin, std::cout, std::move(services));
    }
#ifdef TRIPEAKS_WINDOW
    // Reached when no other mode was asked for. Without TRIPEAKS_WINDOW there is no window to
    // open, so the run ends with status 2, as a bad command line does.
    return sdl::run(options.config);
#else
    std::cerr << "tripeaks: built without a window; use --headless\n";
    return 2;
#endif
}
