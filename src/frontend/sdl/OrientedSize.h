#pragma once
// The window size that gives the game a portrait or a landscape screen.

namespace sdl {

struct PixelSize {
    int width = 0, height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

/// The size (in window points) a window of `current` size should take to be portrait (taller
/// than wide, 9:16) or landscape (16:9), its long side kept but shrunk to fit `usable` (the
/// display's usable area; a zero side means unknown). A window already of the asked shape
/// keeps its size, so a player's own resize survives repeated requests.
PixelSize orientedSize(bool portrait, PixelSize current, PixelSize usable);

}  // namespace sdl
