#pragma once
// Keeps the table between the bars: it places the parent of the play area's
// table transform (`CardAdjusterTransform`, whose own offset the orientation sets) so the
// current layout's cards sit under the top bar and above the bottom bar at whatever size
// and shape the screen has.
//
// In either orientation the cards are centred between the bars.

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class gameManagerScript;

class PlayAreaPlacement {
  public:
    /// The anchor's height in the play area canvas for a table whose cards span
    /// [bottom, top] (table units, before the table transform's offset `offsetY`), with
    /// the bars' inner edges at `barTop` and `barBottom` (canvas units).
    static float anchorY(float bottom, float top, float offsetY, float barTop, float barBottom);

    /// Places the table for the current layout, orientation and screen at once. Cards fly
    /// to world positions taken when they set off, so the place must be right before any
    /// card is dealt or laid out.
    static void place(const gameManagerScript& gm);
    /// Takes the layout-name banner under the table's parent, then places the table now and
    /// every frame (the screen may change size). `gm`'s
    /// references (canvases, bars, table transform) must be wired; all must outlive it.
    static void start(engine::Engine& engine, const gameManagerScript& gm);
};
