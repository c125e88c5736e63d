#pragma once
// Keeps the table between the bars at whatever size and shape the screen has. It places
// the parent of the play area's table transform (`CardAdjusterTransform`, whose own
// offset the orientation sets) and the parent of the layout-name banner (whose own offset
// the orientation sets too), and tells the controller how to arrange the table.
//
// Landscape: the layout's own slots, centred between the bars. Portrait: the screen is
// only as wide as the widest row, so the table grows until that row spans the width,
// margins aside; the layout sits just under the top bar and the stock row just above the
// bottom bar, within the thumb's reach. The banner always shows in the felt below the
// layout: between the layout and the stock row in portrait, beside the stock row in
// landscape, on the side the stock and the open pile leave free.

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class canvasReferences;
class downHudReference;
class gameManagerScript;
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
        LayoutNameManager* banner = nullptr;  ///< the layout-name banner, under its own parent
        /// Its `layout`, `orientation` and `LeftHandMode` say what the table shows.
        const GameValues* record = nullptr;
        gameManagerScript* game = nullptr;  ///< arranges the table's slots and cards
    };

    /// The inner edges of the bars on the screen at hand, in `canvas`'s units (y up): the
    /// top bar's lower edge and the bottom bar's upper edge where it rests (a bar slid away
    /// still comes back). A missing bar leaves the canvas's own edge.
    struct BarEdges {
        float top, bottom;
        friend bool operator==(const BarEdges&, const BarEdges&) = default;
    };
    static BarEdges barEdges(const engine::SceneObject& canvas, const topHudReferences* topBar,
                             const downHudReference* bottomBar);

    /// Places the table for the current layout, orientation and screen at once. Cards fly
    /// to world positions taken when they set off, so the place must be right before any
    /// card is dealt or laid out.
    static void place(const Parts& parts);
    /// Places the table now and every frame (the screen may change size). The parts must
    /// outlive the table's object.
    static void start(engine::Engine& engine, const Parts& parts);
};
