#pragma once
// The notes the game's sounds are mixed from.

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

}  // namespace art
