#pragma once
// The sound effects the game plays, by the number the sound table gives each.

enum class SoundEffect {
    cardSound = 0,
    cardFlip = 1,
    undoSound = 2,
    cardError = 3,
    WinPanelAnimation = 4,
    cardShuffle = 5,
};
