#pragma once
// A fresh installation of the game, started: when the constructor returns, the start-up
// sequence has run and the splash screen has gone (see GameDriver).

#include <cstdint>

#include "support/GameDriver.h"

class GameHarness : public GameDriver {
  public:
    explicit GameHarness(std::uint32_t seed = 1, SettingValues settings = {});
};
