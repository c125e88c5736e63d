#pragma once
// The game in a web page: the browser's services, the game app and the frame loop on the
// page's animation frames. The page calls in through the exported tp_* functions of
// WebApp.cpp (pointer, back key, focus, the debug dump).

#include "scene/AppConfig.h"

namespace web {

/// Starts the game with the data folder `config.dataDir` (the page has mounted and loaded
/// it) and leaves it running on the page's animation frames; returns at once.
void start(const scene::AppConfig& config);

}  // namespace web
