// tripeaks in a web page: the page passes its address's options as arguments (only a
// seed), the data folder is the one it has mounted on IndexedDB.

#include <iostream>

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
    web::start(config);
    return 0;
}
