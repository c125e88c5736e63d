#pragma once
// An engine on the local stand-ins (a recording audio output, a landscape 1920x1080
// device, storage and preferences in a fresh temporary data folder) with nothing built on
// it: the stage the rigs that wire a few components by hand build on.

#include "platform/Engine.h"
#include "platform/LocalDevice.h"
#include "platform/LocalPreferences.h"
#include "platform/LocalStorage.h"
#include "platform/RecordingAudioOutput.h"
#include "platform/Settings.h"
#include "support/TempFolder.h"

class BareEngine {
  public:
    static constexpr double kFrameStep = 1.0 / 60;

    BareEngine() : storage(folder_.path), preferences(storage, prefsLog_) {}
    BareEngine(const BareEngine&) = delete;
    BareEngine& operator=(const BareEngine&) = delete;

    /// Advances game time by `seconds`, rounded to whole frames of 1/60 s.
    void advance(double seconds) {
        const int frames = static_cast<int>(seconds / kFrameStep + 0.5);
        for (int i = 0; i < frames; ++i) engine.frame(kFrameStep);
    }

  private:
    TempFolder folder_;
    engine::Log prefsLog_;

  public:
    engine::LocalStorage storage;
    engine::LocalPreferences preferences;
    engine::Settings settings;
    engine::RecordingAudioOutput audio;
    engine::LocalDevice device{1920, 1080, false};
    engine::Engine engine{audio, storage, preferences, settings, device};
};
