#pragma once
// The real game, started on a fresh data folder or on a copy of another run's files, and
// restarted on them as a player closing and reopening the game would (see GameDriver).

#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "support/GameDriver.h"

class RestartableGame : public GameDriver {
  public:
    /// Starts a run on a fresh data folder; with `filesFrom`, the folder starts as a copy
    /// of that one.
    explicit RestartableGame(std::uint32_t seed, const std::filesystem::path& filesFrom = {});

    /// What a player sees of each position's card: value, place, picture, shown, clickable.
    nlohmann::json table() const;

    std::filesystem::path savePath() const { return dataDir() / "save.json"; }
    std::filesystem::path savePathImp() const { return dataDir() / "save1.json"; }
};
