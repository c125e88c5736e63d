#pragma once
// The background music: a calm loop of soft pads, a bass and a bell melody.

#include "platform/SoundClip.h"

namespace art {

class MusicLoop {
  public:
    static constexpr double kSeconds = 24;  ///< length of one pass of the loop

    /// The music clip "gameBGM"; its last sample runs smoothly into its first.
    static engine::SoundClipPtr make();
};

}  // namespace art
