#pragma once
// The statistics panel's content: the player's figures under a line of column captions
// (the all-layouts row, then one row per layout; on a tall screen each row's name stands
// on a line above its figures, on a wide one the rows form a table), its Done and close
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
