#pragma once
// Runs of the real game, one after another, on one data folder that outlives them: the
// first is a fresh installation, then each restart finds what the runs before it left
// (the two record files and the preferences). See GameDriver.

#include <string>

#include "support/GameDriver.h"

class StartupRig : public GameDriver {
  public:
    /// Starts the first run on a new, empty data folder.
    StartupRig();

    /// Saves both records the way the platform's focus loss makes the game save.
    void save();
    /// Whether the button of the object named `name` is switched on (its component
    /// enabled), whether or not it is interactable at the moment.
    bool buttonEnabled(const std::string& name) const;
    bool buttonInteractable(const std::string& name) const;
};
