#pragma once
// The notes and noise bursts the game's sounds are mixed from.

#include <cstdint>

namespace art {

enum class Timbre {
    Marimba,  ///< wooden bar: bright strike, quick decay of the overtones
    Bell,     ///< glassy bell: inharmonic partials, long ring
    Pluck,    ///< soft plucked string for melodies
    Pad,      ///< slow-swelling detuned chorus that holds for the whole note
    Brass,    ///< warm horn-like tone with gentle vibrato, held
    Thud,     ///< low body knock whose pitch falls as it dies
};

struct Tone {
    double start = 0;        ///< seconds from the start of the clip
    double frequency = 440;  ///< Hz
    double duration = 0.5;   ///< seconds the note lasts (held timbres release at the end)
    float gain = 1;          ///< relative loudness before the clip is normalised
    Timbre timbre = Timbre::Marimba;
};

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
