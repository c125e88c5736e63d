#pragma once
// The noise the game's sounds are mixed from.

#include <cstdint>

namespace art {

/// Filtered noise with a rise and an exponential fall: slides, taps, riffles.
struct Burst {
    double start = 0;        ///< seconds
    double duration = 0.05;  ///< seconds; the burst is silent after this
    double attack = 0.002;   ///< seconds of linear rise
    double decay = 0.02;     ///< seconds for the fall to 1/e after the rise
    float gain = 1;
    double lowPassHz = 4000;  ///< removes hiss above
    double highPassHz = 200;  ///< removes rumble below
    std::uint32_t seed = 1;   ///< which noise; the same seed gives the same burst
};

}  // namespace art
