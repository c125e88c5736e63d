#pragma once
// The clips the game plays, under the names of the audio component's fields.

#include <vector>

#include "platform/SoundClip.h"

namespace art {

struct SoundSet {
    engine::SoundClipPtr CardShuffle;          ///< a riffle of the deck
    engine::SoundClipPtr CardSound;            ///< a soft card slide and tap
    engine::SoundClipPtr CardUndoSound;        ///< a card slid back
    engine::SoundClipPtr CardFlipSound;        ///< a card turned over
    engine::SoundClipPtr CardErrorSound;       ///< a gentle low thud for a refused card
    engine::SoundClipPtr WinAnimationSound;    ///< a short warm fanfare
    engine::SoundClipPtr gameBGM;              ///< the calm music loop; loops seamlessly
    std::vector<engine::SoundClipPtr> mnotes;  ///< rising notes, lowest first
};

}  // namespace art
