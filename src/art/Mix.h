#pragma once
// A mono mixing buffer in floating point where notes and bursts are added, then
// turned into 16-bit samples at a fixed, comfortable peak level.

#include <cstdint>
#include <vector>

#include "art/Burst.h"
#include "art/Tone.h"

namespace art {

class Mix {
  public:
    /// A silent buffer of `seconds` at `sampleRate` Hz. A `circular` mix wraps what
    /// runs past its end round to its start, so the clip loops without a seam.
    Mix(int sampleRate, double seconds, bool circular = false);

    /// Adds one note.
    void add(const Tone& tone);
    /// Adds one noise burst.
    void add(const Burst& burst);
    /// Samples scaled so that the loudest one is `peak` of full scale (0..1);
    /// a silent mix stays silent.
    std::vector<std::int16_t> toPcm(float peak) const;

  private:
    void accumulate(std::int64_t index, float value);

    int rate_;
    bool circular_;
    std::vector<float> samples_;
};

}  // namespace art
