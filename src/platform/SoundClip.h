#pragma once
// A sound described by synthesis. The samples are made on first use by whoever
// plays the clip for real (the window's audio device); headless runs never make them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SoundClip {
    std::string name;   ///< unique; also what a recording audio output reports
    double length = 0;  ///< seconds
    /// Mono 16-bit samples at the given rate.
    std::function<std::vector<std::int16_t>(int sampleRate)> synthesize;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace engine
