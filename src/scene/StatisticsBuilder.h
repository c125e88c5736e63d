#pragma once
// The statistics panel's content: a scrolling table of the player's figures (a header
// of column captions, the all-layouts row and one row per layout), its Done and close
// buttons, and its component wired to the panel's clip ends.

#include <memory>

#include "screens/StatisticsLoader.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
}
class gameManagerScript;
class popUpsHandler;

namespace scene {

/// Fills the panel controller's (hidden, framed and titled) `StatisticsPop` and returns
/// its component, reading the records of `controller`. Its close buttons toggle back to
/// the settings panel (`popUpsHandler::StatisticsButton`). The objects belong to the
/// engine's scene; `panels` and `controller` must outlive the component.
std::unique_ptr<StatisticsLoader> buildStatistics(engine::Engine& engine,
                                                  const art::Catalog& catalog,
                                                  popUpsHandler& panels,
                                                  gameManagerScript& controller);

}  // namespace scene
