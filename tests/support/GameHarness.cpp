/*
 * Starts a seeded run and returns once the splash is gone.
 */
#include "support/GameHarness.h"

#include <utility>

GameHarness::GameHarness(std::uint32_t seed, SettingValues settings)
    : GameDriver(seed, std::move(settings)) {
    waitForSplash();
}
