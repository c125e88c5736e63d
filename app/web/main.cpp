// tripeaks in a web page: the page passes its address's options as arguments (only a
// seed), the data folder is the one it has mounted on IndexedDB.

#include <iostream>

#include "../Options.h"
#include "controller/gameManagerScript.h"
#include "frontend/web/Js.h"
#include "frontend/web/WebApp.h"

int main(int argc, char** argv) {
    auto parsed = parseOptions(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "tripeaks: " << *error << "\n";
        return 2;
    }
    scene::AppConfig config = std::get<Options>(parsed).config;
    config.dataDir = "/data";
    // A phone held upright starts a first game in portrait; the settings panel changes it.
    if (tp_canvas_height() > tp_canvas_width()) {
        config.settings.emplace_back(gameManagerScript::kFirstRunOrientation, "1");
    }
    web::start(config);
    return 0;
}
