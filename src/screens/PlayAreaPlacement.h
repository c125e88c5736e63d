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
class canvasReferences;
class downHudReference;
class LayoutNameManager;
class topHudReferences;
struct GameValues;

class PlayAreaPlacement {
  public:
    /// What the placement reads and moves; any may be missing (nothing is placed then,
    /// or that bar is not looked at).
    struct Parts {
        engine::SceneObject* table = nullptr;  ///< the table transform (CardAdjusterTransform)
        canvasReferences* canvases = nullptr;
        topHudReferences* topBar = nullptr;
        downHudReference* bottomBar = nullptr;
        LayoutNameManager* banner = nullptr;  ///< the layout-name banner, kept over the table
        const GameValues* record = nullptr;   ///< its `layout` is the current layout
    };

    /// The anchor's height in the play area canvas for a table whose cards span
    /// [bottom, top] (table units, before the table transform's offset `offsetY`), with
    /// the bars' inner edges at `barTop` and `barBottom` (canvas units).
    static float anchorY(float bottom, float top, float offsetY, float barTop, float barBottom);

    /// Places the table for the current layout, orientation and screen at once. Cards fly
    /// to world positions taken when they set off, so the place must be right before any
    /// card is dealt or laid out.
    static void place(const Parts& parts);
    /// Takes the layout-name banner under the table's parent, then places the table now and
    /// every frame (the screen may change size). The parts must outlive the table's object.
    static void start(engine::Engine& engine, const Parts& parts);
};
