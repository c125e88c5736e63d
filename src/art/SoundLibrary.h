#pragma once
// The game's sounds as recipes: each clip mixes its notes and noise when asked.

#include <functional>
#include <string>

#include "art/Mix.h"
#include "art/SoundSet.h"

namespace art {

class SoundLibrary {
  public:
    /// All clips of the game; nothing is synthesised until a clip's synthesize() runs.
    static SoundSet make();
    /// A clip called `name`, `seconds` long, whose samples are `compose`d into a Mix
    /// (looping seamlessly when `loop`) and scaled to `peak` of full scale.
    static engine::SoundClipPtr clip(std::string name, double seconds, float peak, bool loop,
                                     std::function<void(Mix&)> compose);
    /// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
    static double midi(int note);
};

}  // namespace art
