#pragma once
// The orientation's share of the wiring: what it moves, swaps and refits, taken from the
// controller's fields once the scene (or a test's stage) has wired them.

class gameManagerScript;
class orientationDetector;

namespace scene {

/// Hands `orientation` the table transform, the bars, the canvases, the banner, the
/// backgrounds, the card mover, the panels, the background fitting, the adverts and the
/// record that `controller`'s fields name (any may be missing).
void wireOrientation(orientationDetector& orientation, gameManagerScript& controller);

}  // namespace scene
