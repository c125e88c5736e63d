// tripeaks in a web page: the page passes its address's options as arguments (only a
// seed), the data folder is the one it has mounted on IndexedDB.

#include <iostream>
#include <string>

#include "../Options.h"
#include "frontend/web/WebApp.h"

int main(int argc, char** argv) {
    auto parsed = parseOptions(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "tripeaks: " << *error << "\n";
        return 2;
    }
    scene::AppConfig config = std::get<Options>(parsed).config;
    config.dataDir = "/data";
    // The page takes nothing from its address but a seed, so the game services' server is
    // the build's: -DTRIPEAKS_WEB_SERVICES_URL=https://... (none: the local leaderboard).
    if (const std::string url = TRIPEAKS_WEB_SERVICES_URL; !url.empty())
        config.settings.push_back({"services.url", url});
    web::start(config);
    return 0;
}
