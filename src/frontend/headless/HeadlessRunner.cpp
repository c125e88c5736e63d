#include "frontend/headless/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "frontend/headless/CommandRunner.h"
#include "platform/Engine.h"
#include "scene/GameApp.h"

namespace headless {

int run(const scene::AppConfig& config, std::istream& in, std::ostream& out,
        scene::FrontEndServices frontEnd) {
    scene::GameApp app(config, std::move(frontEnd));
    // The debug log goes to the --log file, else to standard error, as it is written;
    // the `log` command reads the same lines back.
    std::unique_ptr<std::ofstream> logFile;
    if (!config.logFile.empty()) {
        logFile = std::make_unique<std::ofstream>(config.logFile, std::ios::app);
        if (!*logFile) {
            std::cerr << "tripeaks: cannot write the log file " << config.logFile
                      << "; logging to standard error\n";
            logFile.reset();
        }
    }
    std::ostream& logStream = logFile ? static_cast<std::ostream&>(*logFile) : std::cerr;
    app.engine().log.setSink(
        [&logStream](const engine::Log::Line& line) { logStream << line.text << '\n'; });

    CommandRunner runner(app, out, std::cerr);
    std::string line;
    while (std::getline(in, line)) {
        if (!runner.execute(line)) break;
    }
    // However the run ends (`quit`, the quit panel, the end of the commands), the
    // application quits, and the game hears of it once, as a window's does.
    app.engine().quitting();
    app.engine().log.setSink({});
    return 0;
}

}  // namespace headless
