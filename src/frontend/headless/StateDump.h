#pragma once
// The state of a run as one JSON object: what the headless `dump` command prints and
// what the tests read. Parts of the game that are not built leave their members out.

#include <nlohmann/json.hpp>

namespace scene {
class GameApp;
}

namespace headless {

class StateDump {
  public:
    /// The layout, `cardTurnCheck`, the deal lists, `lastCardVAlue`, `winCheckCounter`,
    /// score, clock text, moves, the positions whose card buttons are enabled, the active
    /// panels by name, the game time and both records as their JSON objects.
    static nlohmann::json of(const scene::GameApp& app);
};

}  // namespace headless
